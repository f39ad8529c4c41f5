/*
 * Carries an item through a drag, from giving up its cells to finding it a new place. While it
 * moves, it claims no ground and only shows what a drop would do: a coloured marker, a highlighted
 * target and leaning twins. On release, a drop target comes first, then a merge, then the nearest
 * suitable cell, then any free cell, and last the level's overflow bubble. Items under the landing
 * place are pushed aside in the same way, and also end in the bubble if there is no room.
 */
#include "game/board/items/BaseItemScript.h"

#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "game/board/camera/CameraEvent.h"
#include "game/board/items/BaseItemSelectionUIScript.h"
#include "game/board/items/IItemDropTarget.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/level/PlayerLevelManager.h"

namespace {

/// Players above this level know how merging works.
constexpr int LastLevelWithMergeHint = 3;

/// Null unless an item that takes drops stands there within reach.
IItemDropTarget* DropTargetAt(const GroundManager& ground, Vector2Int cell) {
    const BaseItemScript* item = ground.IsPositionInteractable(cell) ? ground.GetItemInPosition(cell) : nullptr;
    return item ? item->DropTarget().Get() : nullptr;
}

// An item that cannot merge is explained at every level, the rule of three only up to level 3.
void ExplainWhyNoMerge(const BaseItemScript& item) {
    if (!item.IsItemMergeable())
        AppInterface::UIManager->SpawnFadingAlertLabel("This item is not mergeable.");
    else if (AppInterface::PlayerLevelManager->CurrentLevel() <= LastLevelWithMergeHint)
        AppInterface::UIManager->SpawnFadingAlertLabel("Combine three of the same item to merge.");
}

} // namespace

void BaseItemScript::OnItemDragStart(const CameraEvent&) {
    // Its own cells are freed first, so that they do not count as taken while a new place is
    // sought.
    Ground().UpdateBaseItemNodes(*this, GroundManager::Action::REMOVE);
    _isBeingDragged = true;
    if (showPlacementIndicators)
        ShowPlacementIndicators();
    DragStarted.Raise();
}

void BaseItemScript::ShowPlacementIndicators() {
    for (const Vector2Int cell : Ground().GetSpacesWithGroundType(placeableGroundTypes, true))
        _placementIndicators.emplace_back(Instantiate(placementIndicatorTemplate, GridUtil::ToCenter(cell)));
}

void BaseItemScript::OnItemDrag(const CameraEvent& event) {
    const Vector3 point{event.point.x, 0, event.point.z};
    // A resting pointer skips the marker work, but the twins are still searched below, as the
    // board may change meanwhile.
    if (point != GetPosition())
        FollowPointer(point);
    if (!IsItemMergeable())
        return;

    std::vector<BaseItemScript*> twins = FindTwins(GetGridPoint());
    // The dragged item counts as one of the three: two twins are enough, while a single one is not
    // shown. Green here overrides the red that FollowPointer may have set for an occupied cell.
    if (CountOf(twins) + 1 < ItemsPerMerge)
        twins.clear();
    else if (BaseItemSelectionUIScript* overlay = Overlay())
        overlay->SetGridColor(Color::Green);
    ShowTwins(twins);
}

void BaseItemScript::FollowPointer(Vector3 point) {
    SetPosition(point, false);
    BaseItemSelectionUIScript* overlay = Overlay();
    if (!overlay)
        return;

    const GroundManager& ground = Ground();
    // Keeps the marker on the grid when the pointer leaves it. Whether the item may be placed is
    // still judged by its real cell.
    const Vector2Int cell = glm::clamp(GetGridPoint(), ground.nodeBounds.Min(), ground.nodeBounds.Max());
    IItemDropTarget* target = DropTargetAt(ground, cell);
    const bool isValid = IsPositionValid(GetGridPoint()) || (target && target->CanDrop(*this));

    overlay->SetGridToPosition(GridUtil::ToCenter(cell, gridSize));
    overlay->SetGridColor(isValid ? Color::Green : Color::Red);
    SetHightlightedTarget(isValid ? target : nullptr);
}

// Compares the new twins with those lit before, so overlays change only for items that join or
// leave. An empty list lets go of all.
void BaseItemScript::ShowTwins(const std::vector<BaseItemScript*>& twins) {
    for (const Ref<BaseItemScript>& former : willMergeItems) {
        // A former twin may have been destroyed or taken off the level since the last call.
        if (!former || !former->Level() || Contains(twins, former.Get()))
            continue;
        former->ShowOverlay(false);
        former->Renderer()->ResetRenderQuadsPosition(true);
    }

    for (BaseItemScript* twin : twins) {
        // Repeated for twins already lit, since the item they lean towards keeps moving.
        twin->Renderer()->TugViewTowardsItem(*this);
        if (Contains(willMergeItems, twin))
            continue;
        twin->ShowOverlay(true);
        if (BaseItemSelectionUIScript* overlay = twin->Overlay())
            overlay->SetGridColor(Color::Green);
    }
    willMergeItems.assign(twins.begin(), twins.end());
}

// Calling with the current target does nothing, so a target is not given the same highlighter
// twice in a row.
void BaseItemScript::SetHightlightedTarget(IItemDropTarget* target) {
    if (_highlightedTarget.Get() == target)
        return;

    if (_highlightedTarget)
        _highlightedTarget->RemoveHighlighter(*this);
    _highlightedTarget = target;
    if (target)
        target->AddHighlighter(*this);
}

void BaseItemScript::ClearDragMarks() {
    // The list is emptied as it is read, so a second call, as from DestroySelf after a drop, finds
    // nothing left to destroy.
    for (const Ref<SceneObject>& marker : std::exchange(_placementIndicators, {}))
        Destroy(marker.Get());
    SetHightlightedTarget(nullptr);
}

void BaseItemScript::OnItemDragStop() {
    ClearDragMarks();
    const Vector2Int dropCell = GetGridPoint();
    // The item may have left its level during the drag. After a successful drop or merge there is
    // nothing left to put down.
    if (!_level || TryToConsumeByDrop(dropCell))
        return;

    ShowTwins({});
    const std::optional<Vector2Int> landingCell = FindLandingCell(dropCell);
    if (!landingCell) {
        MoveToOverflow();
        return;
    }

    PutDown(*landingCell);
    SoundManager::Play(&SoundManager::DropItem);
    ShowOverlay(false);
    DragStopped.Raise();
}

bool BaseItemScript::TryToConsumeByDrop(Vector2Int cell) {
    IItemDropTarget* target = DropTargetAt(Ground(), cell);
    if (target && target->Drop(*this)) {
        // The target has taken the item in, so the removal is not permanent and
        // DestroyingPermanent stays silent.
        DestroySelf(false, true);
        return true;
    }
    if (IsItemMergeable() && TryToMerge(cell))
        return true;

    const BaseItemScript* occupant = Ground().GetItemInPosition(cell);
    if (occupant && occupant->uniqueId == uniqueId)
        ExplainWhyNoMerge(*this);
    return false;
}

// Empty only if there is room neither near the drop nor anywhere else on suitable ground.
std::optional<Vector2Int> BaseItemScript::FindLandingCell(Vector2Int dropCell) const {
    if (const std::optional<Vector2Int> near = Ground().GetDroppablePointNearPoint(dropCell, *this))
        return near;
    return Ground().GetRandomFreeGridPointForItem(gridSize, placeableGroundTypes);
}

void BaseItemScript::PutDown(Vector2Int cell) {
    // Must be cleared before the cell is claimed below, or NotifyStateChanged would leave the old
    // cell in the record.
    _isBeingDragged = false;
    // Moves without claiming, so that GetGridRect covers the landing place: a 2 by 2 item put at
    // (3, 4) covers x 3 to 4 and y 4 to 5.
    SetGridPoint(cell, false);

    std::vector<Ref<BaseItemScript>> inTheWay;
    for (const Vector2Int covered : GetGridRect().Cells()) {
        BaseItemScript* other = Ground().GetItemInPosition(covered);
        if (!other || other == this)
            continue;
        inTheWay.emplace_back(other);
        Ground().UpdateBaseItemNodes(*other, GroundManager::Action::REMOVE);
    }

    // The item takes its cells before the others look for new ones; otherwise they could choose a
    // place beneath it.
    SetGridPoint(cell, true);
    for (const Ref<BaseItemScript>& other : inTheWay)
        other->MoveAside();
}

void BaseItemScript::MoveAside() {
    // Kept from before the move, so that the model can slide from there while the item already
    // stands in its new cell.
    const Vector3 from = GetPosition();
    const std::optional<Vector2Int> free =
        Ground().GetFreePositionForItemNearPosition(GetGridPoint(), gridSize, placeableGroundTypes, instanceID);
    if (!free) {
        Log::Error("Destroying intersection object {0} because there's nowhere for it to go.", *this);
        MoveToOverflow();
        return;
    }

    SetGridPoint(*free, true);
    Renderer()->LerpViewFromPointOverTime(from, SlideSeconds);
}

void BaseItemScript::MoveToOverflow() {
    // The record and position are handed over while the item still exists. It then leaves without
    // an effect and not permanently, because it lives on in the bubble.
    _level->overflowBubble->AddItemWithDoober(ItemData(), GetPosition());
    DestroySelf(false, false);
}
