#pragma once

#include "core/maths/Geometry.h"
#include "engine/scene/Component.h"

class GroundManager;

/// Shades a rectangle of land around its object until it is stopped. It must not move or turn meanwhile.
class AreaBlocker : public Component {
public:
    /// `StoppedBlocking` of every blocker.
    static GameStatic<Event<AreaBlocker&>> StaticStoppedBlocking;

    RectInt BlockedArea() const;
    void StartBlocking();
    void StopBlocking();

    /// Also raised when the level is torn down.
    Event<AreaBlocker&> StoppedBlocking;

    /// The size of the rectangle, in cells.
    Vector2Int blockingSize{1, 1};
    /// Items on the blocked cells are hidden, not just greyed.
    bool hideItems = true;

private:
    /// Set while it blocks.
    Ref<GroundManager> _shadedGroundManager;
};
