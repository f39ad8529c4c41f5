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
    Ref<RawImage> road;
    Ref<RawImage> fg;
    Ref<RawImage> mg;
    Ref<RawImage> bg;
    float scrollSpeedRoad = 0;
    float scrollSpeedFg = 0;
    float scrollSpeedMg = 0;
    float scrollSpeedBg = 0;

private:
    void OnFixedUpdate() override;
};

/// Slides to the right, and jumps back after each width of the screen.
class UIScrollingBackground : public Component {
public:
    float scrollSpeed = 5;

private:
    void OnStart() override { _startPos = Owner().Position(); }
    void OnUpdate() override;

    Vector3 _startPos{};
};

/// Carries its object to a place, and leaves it there.
class PinataAnimation : public Component {
public:
    Vector3 targetPosition{};
    float holdTime = 0.5f;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector3 _initialPosition{};
    float _holdCounter = 0;
};
