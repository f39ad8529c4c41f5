/*
 * Answers questions about one item, such as whether it is known, stored, wanted or movable and
 * which cells lie around it, and handles its model. The answers are worked out afresh from the
 * managers and the ground at each call. IsNeeded leads into a recursive search through recipes,
 * while DetachModelAndDestroy separates a model from its item for both InstantiateModel and the
 * merge.
 */
#include "game/board/items/BaseItemScript.h"

#include "core/containers/Ranges.h"
#include "core/maths/Maths.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/items/ObtainingAndUsageInfo.h"
#include "game/board/level/GroundManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/tutorial/TappyHand.h"
#include "platform/Random.h"

namespace {

/// How many recipes may lie between an item and the request that needs it.
constexpr int RecipeSearchDepth = 3;
constexpr float GrowSeconds = 0.5f;

} // namespace

bool BaseItemScript::IsDiscovered() const {
    return AppInterface::CompendiumManager->IsItemUnlocked(uniqueId);
}

int BaseItemScript::StoredQuantity() const {
    return AppInterface::StoredItemManager->GetCountOfItem(uniqueId);
}

// A request counts only while the pantry holds too few of its item. This item is needed if it is
// the requested one, or a missing ingredient within RecipeSearchDepth recipes of it.
bool BaseItemScript::IsNeeded() const {
    for (const auto& request : AppInterface::NotificationManager->QueuedNotifications()) {
        const int id = request->requiredItemId;
        if (id < 0 || AppInterface::StoredItemManager->GetCountOfItem(id) >= request->requiredItemCount)
            continue;
        const BaseItemScript* required = ItemFactory::GetPrefabBaseItem(id);
        if (id == uniqueId || (required && IsItemNeededToMakeItem(*this, *required, RecipeSearchDepth)))
            return true;
    }
    return false;
}

// Searches depth first and passes over ingredients already stocked in sufficient number, together
// with whatever would go into them. With levels at 3 it looks at the target's ingredients, at
// theirs, and at theirs again; the falling count also ends the search where recipes lead back to
// themselves.
bool BaseItemScript::IsItemNeededToMakeItem(const BaseItemScript& itemToCheck, const BaseItemScript& toMakeItem,
                                            int levels) {
    if (levels <= 0 || !toMakeItem.ObtainingUsage())
        return false;

    for (const Recipe* recipe : toMakeItem.ObtainingUsage()->CraftableFrom) {
        for (std::size_t i = 0; i < recipe->ingredients.size(); ++i) {
            const BaseItemScript* ingredient = recipe->ingredients[i];
            if (!ingredient || ingredient->StoredQuantity() >= recipe->ingredientCounts.at(i))
                continue;
            if (ingredient->uniqueId == itemToCheck.uniqueId ||
                IsItemNeededToMakeItem(itemToCheck, *ingredient, levels - 1))
                return true;
        }
    }
    return false;
}

bool BaseItemScript::CanBeTransported() const {
    return isDraggable && isTransportable && Ground().IsPositionInteractable(GetGridPoint());
}

bool BaseItemScript::IsItemShaded() const {
    return Ground().IsAreaShaded(GetGridPoint());
}

// Lists an L of cells beyond two sides, with their shared corner once: a width of 2 gives the x
// and z offsets (0,2), (1,2), (2,0), (2,1) and (2,2). Only gridSize.x is used, so the footprint is
// taken as square.
std::vector<Vector3> BaseItemScript::GetFrontCells() const {
    const int width = gridSize.x;
    std::vector<Vector3> cells;
    for (int i = 0; i < width; ++i)
        cells.push_back(GetPosition() + Vector3(i, 0, width));
    for (int i = 0; i <= width; ++i)
        cells.push_back(GetPosition() + Vector3(width, 0, i));

    const Rect bounds = Rect::FromMinMax(Ground().nodeBounds.Min(), Ground().nodeBounds.Max());
    // At the edge of the ground this can leave the list empty, in which case
    // GetRandomFrontCellPosition falls back on the item's own position.
    std::erase_if(cells, [&](Vector3 cell) { return !bounds.Contains({cell.x, cell.z}); });
    return cells;
}

Vector3 BaseItemScript::GetRandomFrontCellPosition() const {
    const std::vector<Vector3> cells = GetFrontCells();
    return cells.empty() ? GetPosition() : cells[Random::Range(0, CountOf(cells))];
}

// Covers all four sides without the corners, so a width of 2 gives eight cells. Unlike
// GetFrontCells, it keeps cells that lie outside the ground.
std::vector<Vector3> BaseItemScript::GetBorderCells() const {
    const int width = gridSize.x;
    const Vector3 origin = GetPosition();
    std::vector<Vector3> cells;
    for (int i = 0; i < width; ++i)
        cells.insert(cells.end(), {origin + Vector3(i, 0, -1), origin + Vector3(i, 0, width)});
    for (int i = 0; i < width; ++i)
        cells.insert(cells.end(), {origin + Vector3(-1, 0, i), origin + Vector3(width, 0, i)});
    return cells;
}

// Display

std::string BaseItemScript::SpriteAtlasName() const {
    return std::to_string(uniqueId);
}

std::string BaseItemScript::SpriteTag() const {
    return "<sprite name=\"" + SpriteAtlasName() + "\">";
}

SceneObject& BaseItemScript::TappyHandAnchor() const {
    return _tappyHandAnchor ? *_tappyHandAnchor : Owner();
}

void BaseItemScript::SetTappyHand(TappyHand* tappyHand) {
    attachedTappyHand = tappyHand;
}

void BaseItemScript::LookAt(Vector3 point) {
    Renderer()->LookAt(point);
}

// Copies the whole item for the sake of its model and discards the rest; the model is left to the
// caller.
SceneObject& BaseItemScript::InstantiateModel(SceneObject* parent) const {
    return Instantiate(this)->DetachModelAndDestroy(parent, true);
}

SceneObject& BaseItemScript::DetachModelAndDestroy(SceneObject* parent, bool permanent) {
    SceneObject& model = *Renderer()->RenderQuadsContainer;
    // Must come before the destruction below, or the model would go with its item.
    model.SetParent(parent);
    if (parent) {
        model.SetLocalScale(Vector3(1));
        model.SetLocalPosition({});
        model.SetLocalRotation(NoRotation);
    }

    // An item without a level is destroyed directly, so permanent has no effect on it.
    if (_level)
        DestroySelf(permanent, false);
    else
        DestroyImmediate(&Owner());
    return model;
}

void BaseItemScript::ShowItemAfterBattle() {
    if (attachedTappyHand)
        attachedTappyHand->Owner().SetActive(true);
    StartRoutine(GrowModel());
    // Inactive objects are included because the search would otherwise pass over the very systems
    // to be switched on.
    for (const ParticleSystem* particles : GetComponentsInChildren<ParticleSystem>(Include::Inactive))
        particles->Owner().SetActive(true);
}

Routine BaseItemScript::GrowModel() {
    const Ref<SceneObject> model = Renderer()->RenderQuadsContainer;
    for (float time = 0; time < GrowSeconds; time += Time::FixedDeltaTime) {
        model->SetLocalScale(Vector3(time / GrowSeconds));
        co_await NextFixedStep();
    }
    // The loop ends before the scale reaches 1, so the full size is set here.
    model->SetLocalScale(Vector3(1));
}
