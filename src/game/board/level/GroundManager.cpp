/*
 * Keeps one node per cell of a rectangle and answers questions about placing items from it. Setup
 * blanks the nodes, areas then register their cells as land, and the cells left over can be marked
 * empty. After that, items write their instance ids into the cells they cover, while shade is
 * counted up and down per cell. The searches only read this state, walking rings or neighbours and
 * testing cells for such things as land, shade and occupant. Lookups go through FindNode, which
 * gives null outside the grid, or NodeAt, which throws.
 */
#include "game/board/level/GroundManager.h"

#include "core/Exception.h"
#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/land/UnlockArea.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"

DESCRIBE_ENUM(GroundType, None, Default, Road, Restaurant, DecoFurniture, DecoFloor, DecoFence, DecoHanging, DecoTable,
              DecoSign, DecoArchway, DefaultOrRoad, DefaultOrRestaurant);

DESCRIBE(GroundManager)
    .Field("nodeBounds", &GroundManager::nodeBounds)
    .Field("shadowQuad", &GroundManager::shadowQuad)
    .Field("emptySpaceQuad", &GroundManager::emptySpaceQuad)
    .Field("shadowContainer", &GroundManager::shadowContainer)
    .Property("NumFreeSpaces", &GroundManager::GetNumFreeSpaces);

GameStatic<Event<BaseItemScript&, GroundManager::Action>> GroundManager::StaticItemUpdated;

namespace {

// Only single-cell items that may stand on plain ground can make way for another; larger or fixed
// ones hold their place.
bool CanBePushedAside(const BaseItemScript* item) {
    return item && item->isDraggable && item->gridSize == Vector2Int(1, 1) &&
           GroundTypeUtils::Contains(item->placeableGroundTypes, GroundType::Default);
}

// Without an item id, or in an area that names no allowed item, nothing is reserved.
bool IsReservedForAnother(const UnlockArea* area, int itemID) {
    return itemID != GroundManager::None && area && area->onlyAllowedItem && area->onlyAllowedItem->uniqueId != itemID;
}

} // namespace

float GroundManager::Path::GetDistanceAlongPath() const {
    // Adds up the straight pieces between neighbouring nodes: (0, 0, 0), (3, 0, 0), (3, 0, 4)
    // gives 3 + 4 = 7. A path of no nodes or one has length 0.
    float distance = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i)
        distance += glm::distance(nodes[i - 1], nodes[i]);
    return distance;
}

// Building

void GroundManager::Setup(GameLevel& level) {
    _gameLevel = level;
    // Every node starts blank, so areas and items have to be registered again after this. Empty
    // bounds give no nodes, and FindNode then returns null for every cell.
    _nodes.assign(nodeBounds.IsEmpty() ? 0 : nodeBounds.width * nodeBounds.height, {});
    _validGroundSlots.Clear();
}

void GroundManager::RegisterPointsInArea(UnlockArea& area) {
    for (const Vector2Int cell : area.gridPoints()) {
        // Throws if the area reaches outside the grid. Where two areas share a cell, the one
        // registered last owns it.
        GroundNode& node = NodeAt(cell);
        node.isValid = true;
        node.groundTypes = area.groundTypes;
        node.owningArea = area;
        _validGroundSlots.Add(cell);
    }
}

// Has to run after the areas are registered, because until then no cell is land and the whole grid
// would be marked.
void GroundManager::EmptyAllNonareaPoints() {
    for (const Vector2Int cell : nodeBounds.Cells()) {
        if (!IsAreaValid(cell))
            MarkNodeEmpty(cell);
    }
}

void GroundManager::MarkNodeEmpty(Vector2Int cell) {
    GroundNode& node = NodeAt(cell);
    node.shadeQuad = LayMarker(emptySpaceQuad, cell);
    // Counted even when there is no marker to lay, so the cell is shaded whether or not anything
    // is seen there.
    ++node.shadeCount;
}

SceneObject* GroundManager::LayMarker(const SceneObject* marker, Vector2Int cell) const {
    if (!marker)
        return nullptr;
    // The quarter turn about the x axis lays the upright marker flat on the ground.
    return Instantiate(marker, {GridUtil::ToCenter(cell), Maths::Euler(90, 0, 0), shadowContainer});
}

// Cells

const GroundManager::GroundNode* GroundManager::FindNode(Vector2Int cell) const {
    if (_nodes.empty() || !nodeBounds.Contains(cell))
        return nullptr;
    // Row by row from the lowest corner: with bounds at (0, 0) and a width of 44, the cell (3, 2)
    // is at 2 * 44 + 3 = 91.
    return &_nodes[(cell.y - nodeBounds.y) * nodeBounds.width + (cell.x - nodeBounds.x)];
}

GroundManager::GroundNode* GroundManager::FindNode(Vector2Int cell) {
    // The cast only takes off the const that was added for the call, as this object is not const
    // here.
    return const_cast<GroundNode*>(std::as_const(*this).FindNode(cell));
}

const GroundManager::GroundNode& GroundManager::NodeAt(Vector2Int cell) const {
    const GroundNode* node = FindNode(cell);
    if (!node)
        throw KeyNotFoundException(Format("The cell {0} is outside the grid.", cell));
    return *node;
}

GroundManager::GroundNode& GroundManager::NodeAt(Vector2Int cell) {
    return const_cast<GroundNode&>(std::as_const(*this).NodeAt(cell));
}

BaseItemScript* GroundManager::GetItemInPosition(Vector2Int cell) const {
    const GroundNode* node = FindNode(cell);
    if (!node || node->itemInstance == None)
        return nullptr;
    return _gameLevel->World()->ItemInstances().GetOr(node->itemInstance);
}

bool GroundManager::IsAreaValid(Vector2Int cell) const {
    const GroundNode* node = FindNode(cell);
    return node && node->isValid;
}

bool GroundManager::IsPositionInteractable(Vector2Int cell) const {
    // The order matters: IsAreaShaded throws outside the grid, and IsAreaValid has already turned
    // such cells away.
    return IsAreaValid(cell) && !IsAreaShaded(cell);
}

UnlockArea* GroundManager::GetOwningArea(Vector2Int cell) const {
    return NodeAt(cell).owningArea;
}

bool GroundManager::UpdateBaseItemNodes(BaseItemScript& item, Action action, bool canReplace) {
    const bool isAdding = action == Action::ADD;
    bool ownsEveryCell = true;
    for (const Vector2Int cell : item.GetGridRect().Cells()) {
        GroundNode* node = FindNode(cell);
        if (!node) {
            Log::Error("Trying to place item {0} outside the grid (at position {1}).", item.Owner().Name(), cell);
            // Returns before either event is raised.
            return false;
        }

        // Adding takes empty cells, or any cell with `canReplace`. Removing takes none this way,
        // so it clears just the cells that still hold this item and leaves those that another item
        // has taken over.
        const bool canTake = isAdding && (canReplace || node->itemInstance == None);
        if (canTake || node->itemInstance == item.instanceID)
            node->itemInstance = isAdding ? item.instanceID : None;
        else
            ownsEveryCell = false;
    }

    // Raised after the cells are written, so listeners see the new board. They are raised even if
    // some cells were refused; the return value tells the caller.
    ItemUpdated.Raise(item, action);
    StaticItemUpdated.Raise(item, action);
    return ownsEveryCell;
}

// Shade

void GroundManager::ShadeNode(Vector2Int cell, bool covered) {
    GroundNode* node = FindNode(cell);
    if (!node)
        return;

    // Each reason for shade adds one, and `covered` adds one more to a count of its own.
    // UnShadeNode has to be called with the same `covered`, or the two counts drift apart.
    ++node->shadeCount;
    node->coverCount += covered;
    // One quad serves all reasons, so a second one lays nothing. Other kinds of ground are counted
    // as shaded but get no quad.
    if (!node->shadeQuad && GroundTypeUtils::Contains(node->groundTypes, GroundType::Default))
        node->shadeQuad = LayMarker(shadowQuad, cell);
}

void GroundManager::UnShadeNode(Vector2Int cell, bool covered) {
    GroundNode* node = FindNode(cell);
    if (!node)
        return;

    --node->shadeCount;
    node->coverCount -= covered;
    // Shaded twice and unshaded once leaves a count of 1, and the quad stays. At 0 the exchange
    // empties the reference too, so that the next ShadeNode lays a new one.
    if (node->shadeCount <= 0)
        Destroy(std::exchange(node->shadeQuad, nullptr).Get());
}

void GroundManager::HideShadedNode(Vector2Int cell) {
    // Only the look changes: the counts stay, so the cell is still shaded for the searches.
    if (const GroundNode* node = FindNode(cell); node && node->shadeQuad)
        node->shadeQuad->SetActive(false);
}

void GroundManager::ShowShadedNode(Vector2Int cell) {
    if (const GroundNode* node = FindNode(cell); node && node->shadeQuad)
        node->shadeQuad->SetActive(true);
}

// Searches

bool GroundManager::IsPositionPlacable(Vector2Int cell, Vector2Int size, int64_t instanceId, bool canDisplace,
                                       GroundType groundTypes, int placingItemID) const {
    // The first test also turns away cells outside the grid, for which NodeAt would throw.
    const auto accepts = [&](Vector2Int part) {
        if (!IsPositionInteractable(part))
            return false;
        const GroundNode& node = NodeAt(part);
        if (!GroundTypeUtils::Intersects(node.groundTypes, groundTypes) ||
            IsReservedForAnother(node.owningArea, placingItemID))
            return false;
        // A cell that holds `instanceId` counts as free, so an item can be moved to a place that
        // overlaps its present one.
        return node.itemInstance == None || node.itemInstance == instanceId ||
               (canDisplace && CanBePushedAside(GetItemInPosition(part)));
    };

    // `cell` is the lowest corner: a size of (2, 3) at (5, 5) tests x from 5 to 6 and z from 5 to
    // 7, and one bad cell refuses the whole footprint.
    for (int x = 0; x < size.x; ++x) {
        for (int z = 0; z < size.y; ++z) {
            if (!accepts(cell + Vector2Int(x, z)))
                return false;
        }
    }
    return true;
}

std::optional<Vector2Int> GroundManager::GetFreePositionForItemNearPosition(Vector2Int cell, Vector2Int size,
                                                                            GroundType groundTypes,
                                                                            int64_t ignoreInstanceId,
                                                                            int placingItemID) const {
    // A start outside the grid is pulled to its edge. A radius of the longer side then reaches the
    // far corner from any start, and candidates that fall outside are refused by
    // IsPositionPlacable.
    const Vector2Int start = glm::clamp(cell, nodeBounds.Min(), nodeBounds.Max());
    for (const Vector2Int candidate : GridSpiral(start, std::max(nodeBounds.width, nodeBounds.height))) {
        if (IsPositionPlacable(candidate, size, ignoreInstanceId, false, groundTypes, placingItemID))
            return candidate;
    }
    return std::nullopt;
}

std::optional<Vector3> GroundManager::GetFreePositionForItemNearPosition(Vector3 point, Vector2Int size,
                                                                         GroundType groundTypes,
                                                                         int64_t ignoreInstanceId,
                                                                         int placingItemID) const {
    // The same size goes into both conversions, so that even footprints keep their half cell: a
    // width of 2 centred at 5.5 has its lowest cell at 5, which leads back to 5.5.
    const std::optional<Vector2Int> cell = GetFreePositionForItemNearPosition(
        GridUtil::ToGridPoint(point, size), size, groundTypes, ignoreInstanceId, placingItemID);
    return cell ? std::optional(GridUtil::ToCenter(*cell, size)) : std::nullopt;
}

std::optional<Vector2Int> GroundManager::GetRandomFreeGridPointForItem(Vector2Int size, GroundType groundTypes,
                                                                       int placingItemID) const {
    return GetFreePositionForItemNearPosition(Vector2Int(0, 0), size, groundTypes, None, placingItemID);
}

std::optional<Vector2Int> GroundManager::GetDroppablePointNearPoint(Vector2Int cell, const BaseItemScript& item) const {
    for (int ring = 0; ring < nodeBounds.width; ++ring) {
        // Visits each cell of a ring once: ring 2 has 5 cells in each outer column and 2 in each
        // of the 3 inner ones, 16 in all. Ring 0 counts as an outer column, which gives it a step
        // of 1; a step of 0 would never end.
        for (int dx = -ring; dx <= ring; ++dx) {
            // Only the two ends of an inner column lie on the ring.
            const int step = std::abs(dx) == ring ? 1 : 2 * ring;
            for (int dz = -ring; dz <= ring; dz += step) {
                const Vector2Int candidate = cell + Vector2Int(dx, dz);
                const GroundNode* node = FindNode(candidate);
                if (node && node->shadeCount == 0 && item.IsPositionValid(candidate))
                    return candidate;
            }
        }
    }
    return std::nullopt;
}

void GroundManager::GetSameNearbyObjects(Vector2Int cell, int itemID, std::vector<BaseItemScript*>& list, bool diagonal,
                                         bool allowEmpty) const {
    // Items that the caller has already put in the list are neither appended again nor searched
    // around.
    OrderedSet<BaseItemScript*> listed;
    listed.AddAll(list);
    const auto collect = [&](Vector2Int at) {
        BaseItemScript* item = IsPositionInteractable(at) ? GetItemInPosition(at) : nullptr;
        // Add fails for an item met before, which is what ends the search. It also lists an item
        // of several cells once, going on from the first of its cells to be found.
        if (!item || item->uniqueId != itemID || !listed.Add(item))
            return false;
        list.push_back(item);
        return true;
    };

    // The last cell is visited first, so neighbours go on in reverse.
    std::vector<Vector2Int> pending;
    const auto visitAround = [&](Vector2Int center, const auto& offsets) {
        for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset)
            pending.push_back(center + *offset);
    };

    // The start itself has to be unshaded land. With `allowEmpty` the search goes on even if the
    // start is empty or holds another kind of item.
    if (!IsPositionInteractable(cell) || (!collect(cell) && !allowEmpty))
        return;
    if (diagonal)
        visitAround(cell, GridUtil::AllNeighbors);
    else
        visitAround(cell, GridUtil::OrthogonalNeighbors);

    while (!pending.empty()) {
        const Vector2Int next = pending.back();
        pending.pop_back();
        // Only a newly listed item adds its neighbours, and these are never diagonal, whatever the
        // first step was.
        if (collect(next))
            visitAround(next, GridUtil::OrthogonalNeighbors);
    }
}

std::vector<Vector2Int> GroundManager::GetSpacesWithGroundType(GroundType type, bool canReplace) const {
    std::vector<Vector2Int> cells = nodeBounds.Cells();
    std::erase_if(cells, [&](Vector2Int cell) {
        const GroundNode& node = NodeAt(cell);
        // Unlike IsPositionPlacable, this looks at single cells and takes no account of footprints
        // or reserved areas.
        return !node.isValid || node.shadeCount != 0 || !GroundTypeUtils::Intersects(node.groundTypes, type) ||
               (!canReplace && node.itemInstance != None);
    });
    return cells;
}

int GroundManager::GetNumFreeSpaces() const {
    // Builds the whole list just to count it, so each call goes over every cell of the grid.
    return CountOf(GetSpacesWithGroundType(GroundType::Default, false));
}
