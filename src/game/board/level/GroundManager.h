#pragma once

#include "core/containers/OrderedSet.h"
#include "core/maths/Geometry.h"
#include "engine/scene/Component.h"
#include "game/board/level/GridSpiral.h"
#include "game/board/level/GridUtil.h"
#include "game/board/level/GroundType.h"

class BaseItemScript;
class GameLevel;
class UnlockArea;

/// A level's grid: which cells are land, which are shaded, and who stands where. None of it is saved.
class GroundManager : public Component {
public:
    enum class Action { ADD, REMOVE };

    /// In place of an instance id or an item id.
    static constexpr int None = -1;

    struct Path {
        float GetDistanceAlongPath() const;

        std::vector<Vector3> nodes;
    };

    /// `ItemUpdated` of every grid.
    static GameStatic<Event<BaseItemScript&, Action>> StaticItemUpdated;

    // Building

    void Setup(GameLevel& level);
    void RegisterPointsInArea(UnlockArea& area);
    /// Shades for good every cell that is not land.
    void EmptyAllNonareaPoints();
    void MarkNodeEmpty(Vector2Int cell);
    const OrderedSet<Vector2Int>& ValidGroundSlots() const { return _validGroundSlots; }

    // Cells

    /// Null outside the grid too.
    BaseItemScript* GetItemInPosition(Vector2Int cell) const;
    bool IsAreaValid(Vector2Int cell) const;
    /// Land that is not shaded.
    bool IsPositionInteractable(Vector2Int cell) const;
    // These five throw for a cell outside the grid.
    UnlockArea* GetOwningArea(Vector2Int cell) const;
    GroundType GetGroundType(Vector2Int cell) const { return NodeAt(cell).groundTypes; }
    int GetShadeCount(Vector2Int cell) const { return NodeAt(cell).shadeCount; }
    bool IsAreaShaded(Vector2Int cell) const { return NodeAt(cell).shadeCount > 0; }
    bool IsAreaCovered(Vector2Int cell) const { return NodeAt(cell).coverCount > 0; }

    /// Writes or clears the item's footprint. False if some cell was another item's, or was outside the grid.
    bool UpdateBaseItemNodes(BaseItemScript& item, Action action, bool canReplace = false);

    // Shade. The reasons add up, and a covered cell also hides its item.

    void ShadeNode(Vector2Int cell, bool covered);
    void UnShadeNode(Vector2Int cell, bool covered);
    void HideShadedNode(Vector2Int cell);
    void ShowShadedNode(Vector2Int cell);

    // Searches. A `placingItemID` keeps out of areas that are reserved for another kind of item.

    bool IsPositionPlacable(Vector2Int cell, Vector2Int size, int64_t instanceId, bool canDisplace,
                            GroundType groundTypes, int placingItemID = None) const;
    /// The first free footprint on a spiral from `cell`.
    std::optional<Vector2Int> GetFreePositionForItemNearPosition(Vector2Int cell, Vector2Int size,
                                                                 GroundType groundTypes,
                                                                 int64_t ignoreInstanceId = None,
                                                                 int placingItemID = None) const;
    /// The same from centre to centre.
    std::optional<Vector3> GetFreePositionForItemNearPosition(Vector3 point, Vector2Int size, GroundType groundTypes,
                                                              int64_t ignoreInstanceId = None,
                                                              int placingItemID = None) const;
    /// The same from the cell (0, 0): one board always gives one answer.
    std::optional<Vector2Int> GetRandomFreeGridPointForItem(Vector2Int size, GroundType groundTypes,
                                                            int placingItemID = None) const;
    static GridSpiral SpiralGridPoints(int startX, int startZ, int radius) { return {{startX, startZ}, radius}; }
    /// The nearest cell where the item may be dropped, pushing small items aside if need be.
    std::optional<Vector2Int> GetDroppablePointNearPoint(Vector2Int cell, const BaseItemScript& item) const;
    /// Appends the items of that kind that are connected to `cell`, depth first. `diagonal` and `allowEmpty` apply to
    /// the first step only.
    void GetSameNearbyObjects(Vector2Int cell, int itemID, std::vector<BaseItemScript*>& list, bool diagonal,
                              bool allowEmpty) const;
    /// Unshaded land of that kind, row by row; with `canReplace` occupied cells too.
    std::vector<Vector2Int> GetSpacesWithGroundType(GroundType type, bool canReplace) const;
    /// How many cells of plain land are uncovered and empty.
    int GetNumFreeSpaces() const;

    /// An item's footprint was written or cleared.
    Event<BaseItemScript&, Action> ItemUpdated;

    /// The grid's cells, as the lowest corner and the width and height; a cell outside is off the board.
    RectInt nodeBounds{0, 0, 44, 44};
    /// Laid flat on each shaded cell of plain ground.
    Ref<SceneObject> shadowQuad;
    /// Laid flat on each cell that is not land; may be empty.
    Ref<SceneObject> emptySpaceQuad;
    /// The markers laid on cells, such as placement indicators, go under this.
    Ref<SceneObject> shadowContainer;

private:
    struct GroundNode {
        int64_t itemInstance = None;
        bool isValid = false;
        GroundType groundTypes = GroundType::None;
        int shadeCount = 0;
        int coverCount = 0;
        Ref<SceneObject> shadeQuad;
        Ref<UnlockArea> owningArea;
    };

    /// Null outside the grid.
    const GroundNode* FindNode(Vector2Int cell) const;
    GroundNode* FindNode(Vector2Int cell);
    const GroundNode& NodeAt(Vector2Int cell) const;
    GroundNode& NodeAt(Vector2Int cell);
    SceneObject* LayMarker(const SceneObject* marker, Vector2Int cell) const;

    /// Row by row.
    std::vector<GroundNode> _nodes;
    OrderedSet<Vector2Int> _validGroundSlots;
    Ref<GameLevel> _gameLevel;
};
