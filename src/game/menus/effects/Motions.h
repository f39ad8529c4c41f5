#pragma once

#include "engine/scene/Component.h"

class RawImage;

/// Spins a flat glow, clockwise on screen.
class RotateGlowScript : public Component {
public:
    /// Degrees a second.
    float speed = 0;

private:
    void OnUpdate() override;
};

/// Spins its object about its own up axis.
class ConstantRotation : public Component {
public:
    /// Degrees a second.
    float speed = 0;

private:
    void OnUpdate() override;
};

/// Scrolls four repeating layers of a landscape, each at its own speed.
class UIScrollingBG : public Component {
public:
    /// The nearest layer.
    Ref<RawImage> road;
    /// The layer behind the road.
    Ref<RawImage> fg;
    /// The middle layer.
    Ref<RawImage> mg;
    /// The farthest layer.
    Ref<RawImage> bg;
    /// How far the road slides each second, in widths of its picture.
    float scrollSpeedRoad = 0;
    /// The same for `fg`.
    float scrollSpeedFg = 0;
    /// The same for `mg`.
    float scrollSpeedMg = 0;
    /// The same for `bg`.
    float scrollSpeedBg = 0;

private:
    void OnFixedUpdate() override;
};

/// Slides to the right, and jumps back after each width of the screen.
class UIScrollingBackground : public Component {
public:
    /// Pixels a second.
    float scrollSpeed = 5;

private:
    void OnStart() override { _startPos = Owner().Position(); }
    void OnUpdate() override;

    Vector3 _startPos{};
};

/// Carries its object to a place, and leaves it there.
class PinataAnimation : public Component {
public:
    /// Where it goes, in the world.
    Vector3 targetPosition{};
    /// Seconds that the journey takes.
    float holdTime = 0.5f;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector3 _initialPosition{};
    float _holdCounter = 0;
};
