/*
 * Runs the cook's actions one at a time and moves her out of the way of small items.
 * StartActionCoroutine stores a routine with its cancel callback; ActionCoroutineFinished drops
 * that callback at a normal end, while CutActionShort stops the routine and runs it. Landed items
 * and finished actions only set _mayHideSomething, which OnUpdate consumes to check her cell and
 * perhaps step aside.
 */
#include "game/kitchen/characters/Tarnia.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/animation/tweens/Tween.h"
#include "engine/camera/Camera.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GridUtil.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"

DESCRIBE(Tarnia)
    .Field("moveSpeed", &Tarnia::moveSpeed)
    .Field("maxMovementTime", &Tarnia::maxMovementTime)
    .Method("PlayIntroAnimation", &Tarnia::PlayIntroAnimation);

namespace {

constexpr float EntranceDepth = -2;
constexpr float EntranceSeconds = 1;
constexpr float QuarterTurn = 90;

// Kept in the order of enabling, so that when the latest cook is disabled, instance falls back to
// the one enabled before her.
GameStatic<std::vector<Ref<Tarnia>>> instances;

} // namespace

Tarnia* Tarnia::instance() {
    return instances.empty() ? nullptr : instances.back().Get();
}

void Tarnia::OnCreated() {
    _animator = GetComponentInChildren<Animator>();
}

void Tarnia::OnEnabled() {
    instances.emplace_back(this);
}

// Her work is paid for in advance, so it must not end without its callback.
void Tarnia::OnStart() {
    if (!BaseItem()->Level())
        return;
    BaseItem()->Destroying.Subscribe(this, &Tarnia::CutActionShort);
    BaseItem()->Level()->Exited.Subscribe(this, &Tarnia::CutActionShort);
    AppInterface::UIManager->LandingAllDoobers.Subscribe(this, &Tarnia::CutActionShort);
    GroundManager::StaticItemUpdated.Subscribe(this, &Tarnia::NoteItemLanded);
}

void Tarnia::OnDisabled() {
    RemoveFirst(instances, this);
}

void Tarnia::PlayIntroAnimation() {
    SceneObject& model = *BaseItem()->Renderer()->RenderQuadsContainer;
    const Vector3 rest = model.LocalPosition();
    model.SetLocalPosition({rest.x, EntranceDepth, rest.z});
    // Only the model moves, so her cell stays the same. The animator is tested at the end, as it
    // may be gone by then.
    Tweens::LocalMove(model, rest, EntranceSeconds).OnComplete([animator = _animator] {
        if (animator)
            animator->SetTrigger("Spawn");
    });
}

RoutineHandle Tarnia::MoveAlongPath(std::vector<Vector2Int> path, Action onEnd) {
    // The path includes the starting cell: at speed 8, 5 cells are 4 steps and take 0.5 seconds,
    // while 17 cells would take 2 seconds and are held to a maximum of 1. The count is read before
    // the path is moved away.
    const float seconds = std::min(static_cast<float>(CountOf(path) - 1) / moveSpeed, maxMovementTime);
    BaseItem()->Renderer()->LerpViewAlongPathOverTime(std::move(path), seconds, /*revertPosition=*/false,
                                                      /*faceDirection=*/true);
    return CallAfter(
        seconds, onEnd ? std::move(onEnd) : [] {});
}

void Tarnia::StartActionCoroutine(Routine action, Action cancelAction) {
    // This must come first, while _cancelAction still belongs to the old action.
    CutActionShort();
    _cancelAction = std::move(cancelAction);
    _action = StartRoutine(std::move(action));
}

void Tarnia::CutActionShort() {
    if (!_action)
        return;
    // Each field is emptied before its old content is used, so a callback that starts a new action
    // keeps that action's state intact.
    std::exchange(_action, {}).Stop();
    if (const Action cancel = std::exchange(_cancelAction, {}))
        cancel();
}

void Tarnia::ActionCoroutineFinished() {
    _action = {};
    _cancelAction = {};
    // This also makes up for a look that OnUpdate dropped while the action ran.
    _mayHideSomething = true;
}

// Her figure stands taller than the produce, so a drop that lands just behind her, or a cell she steps onto in front of
// one, would leave it out of sight. She looks once the item has landed and she is free.
void Tarnia::NoteItemLanded(BaseItemScript& item, GroundManager::Action action) {
    if (action == GroundManager::Action::ADD && &item != BaseItem().Get())
        _mayHideSomething = true;
}

void Tarnia::OnUpdate() {
    if (!std::exchange(_mayHideSomething, false))
        return;
    if (_action || !BaseItem()->Level() || BaseItem()->IsBeingDragged())
        return;
    StepAsideIfHiding();
}

std::optional<Vector2Int> Tarnia::CellBehind(Vector2Int cell) const {
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Vector3 forward = camera->Owner().Forward();
    const Vector2 away = Vector2(forward.x, forward.z);
    // A camera that looks nearly straight down has no usable direction along the ground, and
    // normalising a zero vector would fail.
    if (glm::length(away) < 0.1f)
        return std::nullopt;
    // Each component is at most about 1.41 and so rounds to -1, 0 or 1. A view along an axis can
    // give (0, 1), and one at 45 degrees (1, 1), the diagonal neighbour.
    const Vector2 step = glm::round(glm::normalize(away) * std::sqrt(2.0f));
    return cell + Vector2Int(step);
}

bool Tarnia::HidesSomething(Vector2Int cell) const {
    const std::optional<Vector2Int> behind = CellBehind(cell);
    if (!behind)
        return false;
    const BaseItemScript* item = BaseItem()->Level()->Ground()->GetItemInPosition(*behind);
    // She is left out because a neighbouring cell in front of her has her own cell behind it,
    // where the ground still lists her.
    return item && item != BaseItem().Get() && item->gridSize == Vector2Int(1, 1);
}

void Tarnia::StepAsideIfHiding() {
    BaseItemScript& cook = *BaseItem();
    const Vector2Int here = cook.GetGridPoint();
    if (!HidesSomething(here))
        return;
    const GroundManager& ground = *cook.Level()->Ground();
    // The first neighbour that fits is taken, without displacing anything; if none fits, she
    // stays.
    for (const Vector2Int offset : GridUtil::AllNeighbors) {
        const Vector2Int there = here + offset;
        if (!ground.IsPositionInteractable(there) || HidesSomething(there) ||
            !ground.IsPositionPlacable(there, cook.gridSize, cook.instanceID, /*canDisplace=*/false,
                                       cook.placeableGroundTypes, cook.uniqueId))
            continue;
        // The grid changes at once, and the walk then only brings her view along.
        cook.SetGridPoint(there, /*shouldUpdateGround=*/true);
        MoveAlongPath({here, there});
        return;
    }
}

void Tarnia::SetWorking(bool working) {
    if (_animator)
        _animator->SetBool("Work", working);
}

void Tarnia::DidTapItemUi() {
    // A tap does not turn her while an action runs.
    if (_action)
        return;
    BaseItemRendererScript& renderer = *BaseItem()->Renderer();
    renderer.SetModelRotation(renderer.RenderQuadsContainer->EulerAngles().y + QuarterTurn);
}
