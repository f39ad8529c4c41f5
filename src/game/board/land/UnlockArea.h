#pragma once

#include "core/containers/Array.h"
#include "core/maths/Geometry.h"
#include "engine/scene/Component.h"
#include "game/board/level/GroundType.h"

class BaseItemScript;

enum class AreaState { LOCKED, CONTESTED, CLEARED };

/// A piece of land: a rectangle of cells from its object's position, less those that its mask leaves out.
class UnlockArea : public Component {
public:
    RectInt AreaBounds() const;
    /// Its cells, row by row.
    const std::vector<Vector2Int>& gridPoints() const { return _gridPoints; }
    const std::vector<Vector2Int>& shadedAreas() const { return _shadedAreas; }

    void SetupClearedArea();
    void SetupLockedArea();
    void UpdateAsContested();
    void UpdateAsCleared();
    bool HasBeenCleared() const { return state == AreaState::CLEARED; }
    bool IsAreaContested() const { return state == AreaState::CONTESTED; }
    bool DidTapRegion() const { return false; }

    /// Walls its edges, one piece every `delay` seconds, and returns how many there will be.
    int SpawnWalls(float delay);
    Routine DisableWallsWithDelay(float delay);
    void HideShadowQuads();
    void ShowShadowQuads();

    /// It opens by itself as it starts, without being cleared.
    bool autoUnlock = false;
    /// The kinds of ground that its cells are.
    GroundType groundTypes = GroundType::Default;
    /// If set, the one kind of item that may be put here.
    Ref<BaseItemScript> onlyAllowedItem;
    /// The turn of food trucks that line up here.
    float itemRotation = 0;
    /// For items that choose their model by the ground they stand on.
    int modelIndex = 0;
    /// Locked, reachable but not cleared yet, or cleared: the game sets it as the land opens.
    AreaState state = AreaState::LOCKED;

    /// The size of its rectangle, in cells.
    Vector2Int areaSize{1, 1};
    /// Row by row. A cell beyond its end belongs to the area, so an empty mask gives the whole rectangle.
    Array<bool> containedSquares{false};

    // Each template and its parent may be left empty where a `LandRenderer` draws the land.
    Ref<SceneObject> floorTileObject;
    Ref<SceneObject> groundGridParent;
    Ref<SceneObject> gridSquareTemplate;
    Ref<SceneObject> gridObject;
    Ref<SceneObject> wallTemplate;
    Ref<SceneObject> wallsParent;

    Ref<SceneObject> regionCenter;
    Ref<SceneObject> regionClearVFXTemplate;
    Ref<SceneObject> regionClearVFXEndTemplate;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void BuildFloor();
    void Unshade();
    Routine UnlockSequence(bool isAutoUnlocked);
    Routine RevealWalls(std::vector<Ref<SceneObject>> walls, float delay);
    Routine HideShadowQuadsOneByOne();

    std::vector<Vector2Int> _gridPoints;
    std::vector<Vector2Int> _shadedAreas;
};
