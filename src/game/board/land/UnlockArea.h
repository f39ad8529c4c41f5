#pragma once

#include "core/containers/Array.h"
#include "core/maths/Geometry.h"
#include "engine/scene/Component.h"
#include "game/board/level/GroundType.h"

class BaseItemScript;

/// How far a piece of land is from being open.
enum class AreaState {
    /// In shade, waiting to be cleared.
    LOCKED,
    /// Between locked and cleared; the game does not set it yet.
    CONTESTED,
    /// Open.
    CLEARED,
};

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
    /// Laid on each of its cells of plain ground, under `groundGridParent`.
    Ref<SceneObject> floorTileObject;
    /// Holds the floor tiles; hidden once the area is cleared.
    Ref<SceneObject> groundGridParent;
    /// Laid on every other cell of plain ground, like a chessboard, under `gridObject`.
    Ref<SceneObject> gridSquareTemplate;
    /// Holds the grid squares; shown only once the area is cleared.
    Ref<SceneObject> gridObject;
    /// One is put along each outer edge of the area while it is locked.
    Ref<SceneObject> wallTemplate;
    /// Holds the walls; hidden once the area is cleared.
    Ref<SceneObject> wallsParent;

    /// Where the clearing effects play.
    Ref<SceneObject> regionCenter;
    /// Effect played while the area is being cleared by the player.
    Ref<SceneObject> regionClearVFXTemplate;
    /// Effect played after it, once the area is open.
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
