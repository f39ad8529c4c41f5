#pragma once

/// The motion of a scroll view along one axis: how far it has scrolled from the left or the top, and how fast.
class ScrollAxis {
public:
    /// The sizes of the window and of what moves behind it.
    void SetSizes(float view, float content);
    /// How far it can scroll.
    float Range() const { return _range; }
    float Offset() const { return _offset; }
    bool AtRest() const { return _velocity == 0 && Overshoot() == 0; }

    /// Goes there, as near as the range allows, and stops.
    void JumpTo(float offset);
    void Stop() { _velocity = 0; }
    /// Follows a finger that asks for that offset, resisting beyond the ends.
    void DragTo(float offset);
    /// Called each frame of a drag, to learn the speed at which the finger will let go.
    void Hold(float deltaTime);
    /// Called each frame outside a drag: glides to a halt, and springs back from beyond the ends.
    void Coast(float deltaTime);

private:
    float Overshoot() const;

    float _view = 0;
    float _range = 0;
    float _offset = 0;
    float _velocity = 0;
    /// How far the finger has moved the content since the last `Hold`.
    float _dragged = 0;
};
