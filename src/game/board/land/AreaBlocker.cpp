/*
 * Shades the cells of a rectangle through the ground manager, and on stopping lifts the shade,
 * tells the listeners and updates reachability. The stored ground manager doubles as the blocking
 * flag, so a repeated start or stop does nothing.
 */
#include "game/board/land/AreaBlocker.h"

#include "core/reflection/Describe.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"

DESCRIBE(AreaBlocker).Field("blockingSize", &AreaBlocker::blockingSize).Field("hideItems", &AreaBlocker::hideItems);

GameStatic<Event<AreaBlocker&>> AreaBlocker::StaticStoppedBlocking;

RectInt AreaBlocker::BlockedArea() const {
    const Vector3 forward = Owner().Forward();
    // Facing mostly along x swaps the sides: a size of 3 by 2 then covers 2 by 3 cells.
    const bool isTurned = std::abs(forward.x) > std::abs(forward.z);
    const Vector2Int size = isTurned ? Vector2Int(blockingSize.y, blockingSize.x) : blockingSize;
    const Vector2Int corner = GridUtil::ToGridPoint(Owner().Position(), size);
    return {corner.x, corner.y, size.x, size.y};
}

void AreaBlocker::StartBlocking() {
    if (_shadedGroundManager)
        return;

    _shadedGroundManager = GameLevel::Current()->Ground();
    for (const Vector2Int cell : BlockedArea().Cells())
        _shadedGroundManager->ShadeNode(cell, hideItems);
}

void AreaBlocker::StopBlocking() {
    // Cleared before the events, so a listener that stops it again returns at once.
    GroundManager* ground = std::exchange(_shadedGroundManager, nullptr);
    if (!ground)
        return;

    for (const Vector2Int cell : BlockedArea().Cells())
        ground->UnShadeNode(cell, hideItems);
    StoppedBlocking.Raise(*this);
    StaticStoppedBlocking.Raise(*this);
    GameLevel::Current()->UpdateReachability();
}
