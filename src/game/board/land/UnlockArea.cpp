/*
 * Manages a region of grid cells that starts shaded and is opened in place. On creation the
 * rectangle and its mask become a list of cells, on which the floor, shading and walls are all
 * built. Locking shades those cells and remembers them; clearing sets the state at once, then lets
 * a routine play effects, lift the shading and swap the ground objects. Areas that unlock by
 * themselves take the same path without effects or waits.
 */
#include "game/board/land/UnlockArea.h"

#include "core/containers/Ranges.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"

DESCRIBE_ENUM(AreaState, LOCKED, CONTESTED, CLEARED);

DESCRIBE(UnlockArea)
    .Field("autoUnlock", &UnlockArea::autoUnlock)
    .Field("groundTypes", &UnlockArea::groundTypes)
    .Field("onlyAllowedItem", &UnlockArea::onlyAllowedItem)
    .Field("itemRotation", &UnlockArea::itemRotation)
    .Field("modelIndex", &UnlockArea::modelIndex)
    .Field("state", &UnlockArea::state)
    .Field("areaSize", &UnlockArea::areaSize)
    .Field("containedSquares", &UnlockArea::containedSquares)
    .Field("floorTileObject", &UnlockArea::floorTileObject)
    .Field("groundGridParent", &UnlockArea::groundGridParent)
    .Field("gridSquareTemplate", &UnlockArea::gridSquareTemplate)
    .Field("gridObject", &UnlockArea::gridObject)
    .Field("wallTemplate", &UnlockArea::wallTemplate)
    .Field("wallsParent", &UnlockArea::wallsParent)
    .Field("regionCenter", &UnlockArea::regionCenter)
    .Field("regionClearVFXTemplate", &UnlockArea::regionClearVFXTemplate)
    .Field("regionClearVFXEndTemplate", &UnlockArea::regionClearVFXEndTemplate);

namespace {

constexpr float ClearEffectSeconds = 1.75f;
constexpr float AfterClearSeconds = 1;
constexpr float SecondsBetweenShadows = 0.0067f;

// Needs a current level, so it must not be called before one is set up.
GroundManager& Ground() {
    return *GameLevel::Current()->Ground();
}

void ShowIfSet(SceneObject* object, bool show) {
    if (object)
        object->SetActive(show);
}

void Trigger(const SceneObject& wall, const char* trigger) {
    if (auto* animator = wall.GetComponentInChildren<Animator>())
        animator->SetTrigger(trigger);
}

} // namespace

// The owner's position marks the corner, not the middle: at grid point (4, 7) with size 3 by 2,
// the area has six cells starting there.
RectInt UnlockArea::AreaBounds() const {
    const Vector2Int corner = GridUtil::ToGridPoint(Owner().Position());
    return {corner.x, corner.y, areaSize.x, areaSize.y};
}

void UnlockArea::OnCreated() {
    const std::vector<Vector2Int> cells = AreaBounds().Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The mask follows the order of the cells, and cells beyond its end are included. An empty
        // mask thus keeps the whole rectangle, and {true, false} over six cells drops only the
        // second.
        if (i >= containedSquares.size() || containedSquares[i])
            _gridPoints.push_back(cells[i]);
    }
    if (GroundTypeUtils::Contains(groundTypes, GroundType::Default))
        BuildFloor();
}

void UnlockArea::BuildFloor() {
    for (const Vector2Int cell : _gridPoints) {
        const Vector3 center = GridUtil::ToCenter(cell);
        if (floorTileObject)
            Instantiate(floorTileObject, {center, NoRotation, groundGridParent});
        // Every other cell gets a square, as on a chessboard: (2, 3) does, (2, 4) doesn't. Testing
        // against zero rather than one keeps the pattern going at negative coordinates, where the
        // remainder can be -1.
        if (gridSquareTemplate && (cell.x + cell.y) % 2 != 0)
            Instantiate(gridSquareTemplate, {center, NoRotation, gridObject});
    }
}

void UnlockArea::OnStart() {
    if (autoUnlock)
        UpdateAsCleared();
}

void UnlockArea::SetupClearedArea() {
    Unshade();
    Ground().RegisterPointsInArea(*this);
}

// The shaded cells are remembered because Unshade and the shadow quad methods work from that list,
// not from the area's cells.
void UnlockArea::SetupLockedArea() {
    for (const Vector2Int cell : _gridPoints) {
        Ground().ShadeNode(cell, false);
        _shadedAreas.push_back(cell);
    }
    Ground().RegisterPointsInArea(*this);
    ShowIfSet(gridObject, false);
    state = AreaState::LOCKED;
}

// An area that unlocks by itself skips the contested state and is cleared instead.
void UnlockArea::UpdateAsContested() {
    if (autoUnlock)
        UpdateAsCleared();
    else
        CallAfter(0, [this] { state = AreaState::CONTESTED; });
}

// The state changes before the routine has finished, so CLEARED doesn't mean that the effects are
// over.
void UnlockArea::UpdateAsCleared() {
    state = AreaState::CLEARED;
    StartRoutine(UnlockSequence(autoUnlock));
}

void UnlockArea::Unshade() {
    // The list is emptied as it is read, so a second call has nothing to unshade.
    for (const Vector2Int cell : std::exchange(_shadedAreas, {}))
        Ground().UnShadeNode(cell, false);
}

Routine UnlockArea::UnlockSequence(bool isAutoUnlocked) {
    if (!isAutoUnlocked) {
        const Placement center(regionCenter->Position(), NoRotation, &Owner());
        const Ref<SceneObject> effect = Instantiate(regionClearVFXTemplate, center);
        co_await WaitSeconds(ClearEffectSeconds);
        // The effect may be gone after the wait; then the closing effect is left out too.
        if (effect) {
            Destroy(*effect);
            Instantiate(regionClearVFXEndTemplate, center);
        }
    }

    // With effects, this is reached after at least 1.75 seconds, and the routine ends a second
    // later.
    Unshade();
    ShowIfSet(wallsParent, false);
    ShowIfSet(groundGridParent, false);
    ShowIfSet(gridObject, true);
    if (!isAutoUnlocked)
        co_await WaitSeconds(AfterClearSeconds);
}

// Walls and shadows

int UnlockArea::SpawnWalls(float delay) {
    // A wall goes on each side where the neighbour is outside the area, so holes in the mask are
    // walled as well. A full 2 by 3 area gets 10. The count is returned at once, while the walls
    // are still hidden.
    std::vector<Ref<SceneObject>> walls;
    for (const Vector2Int cell : _gridPoints) {
        for (const Vector2Int side : GridUtil::OrthogonalNeighbors) {
            if (Contains(_gridPoints, cell + side))
                continue;
            const Vector3 edge = GridUtil::ToCenter(cell) + GridUtil::ToCenter(side) / 2.0f;
            // Sides along x get a quarter turn, so that the wall runs along the edge.
            SceneObject* wall =
                Instantiate(wallTemplate, {edge, Maths::Euler(0, side.x != 0 ? 90 : 0, 0), wallsParent});
            wall->SetActive(false);
            walls.emplace_back(wall);
        }
    }
    StartRoutine(RevealWalls(walls, delay));
    return CountOf(walls);
}

// Takes the list by value, since the routine goes on after SpawnWalls and its local list are gone.
Routine UnlockArea::RevealWalls(std::vector<Ref<SceneObject>> walls, float delay) {
    for (const Ref<SceneObject>& wall : walls) {
        wall->SetActive(true);
        Trigger(*wall, "DoSpawn");
        co_await WaitSeconds(delay);
    }
}

// All walls get the trigger together, and the delay gives a waiting caller time for the animation.
// Hiding their parent is left to UnlockSequence.
Routine UnlockArea::DisableWallsWithDelay(float delay) {
    for (const SceneObject* wall : wallsParent->Children())
        Trigger(*wall, "DoDie");
    co_await WaitSeconds(delay);
}

void UnlockArea::HideShadowQuads() {
    StartRoutine(HideShadowQuadsOneByOne());
}

Routine UnlockArea::HideShadowQuadsOneByOne() {
    // The size is read again on each pass, because Unshade may empty the list during a wait; the
    // loop then simply ends. For 150 cells the waits add up to about a second.
    for (std::size_t i = 0; i < _shadedAreas.size(); ++i) {
        Ground().HideShadedNode(_shadedAreas[i]);
        co_await WaitSeconds(SecondsBetweenShadows);
    }
}

// Hiding keeps the list intact, so the same cells can be shown again here, all at once.
void UnlockArea::ShowShadowQuads() {
    for (const Vector2Int cell : _shadedAreas)
        Ground().ShowShadedNode(cell);
}
