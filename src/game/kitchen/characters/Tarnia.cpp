#include "game/kitchen/characters/Tarnia.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/animation/tweens/Tween.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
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
}

void Tarnia::OnDisabled() {
    RemoveFirst(instances, this);
}

void Tarnia::PlayIntroAnimation() {
    SceneObject& model = *BaseItem()->Renderer()->RenderQuadsContainer;
    const Vector3 rest = model.LocalPosition();
    model.SetLocalPosition({rest.x, EntranceDepth, rest.z});
    Tweens::LocalMove(model, rest, EntranceSeconds).OnComplete([animator = _animator] {
        if (animator)
            animator->SetTrigger("Spawn");
    });
}

RoutineHandle Tarnia::MoveAlongPath(std::vector<Vector2Int> path, Action onEnd) {
    const float seconds = std::min(static_cast<float>(CountOf(path) - 1) / moveSpeed, maxMovementTime);
    BaseItem()->Renderer()->LerpViewAlongPathOverTime(std::move(path), seconds, /*revertPosition=*/false,
                                                      /*faceDirection=*/true);
    return CallAfter(
        seconds, onEnd ? std::move(onEnd) : [] {});
}

void Tarnia::StartActionCoroutine(Routine action, Action cancelAction) {
    CutActionShort();
    _cancelAction = std::move(cancelAction);
    _action = StartRoutine(std::move(action));
}

void Tarnia::CutActionShort() {
    if (!_action)
        return;
    std::exchange(_action, {}).Stop();
    if (const Action cancel = std::exchange(_cancelAction, {}))
        cancel();
}

void Tarnia::ActionCoroutineFinished() {
    _action = {};
    _cancelAction = {};
}

void Tarnia::SetWorking(bool working) {
    if (_animator)
        _animator->SetBool("Work", working);
}

void Tarnia::DidTapItemUi() {
    if (_action)
        return;
    BaseItemRendererScript& renderer = *BaseItem()->Renderer();
    renderer.SetModelRotation(renderer.RenderQuadsContainer->EulerAngles().y + QuarterTurn);
}
