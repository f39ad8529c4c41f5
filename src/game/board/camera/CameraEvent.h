#pragma once

#include "core/maths/Vectors.h"

class BaseItemScript;

/// What the pointer is on, as the camera tells it to items and to the world.
struct CameraEvent {
    /// On the ground. Zero for a press on an item and for its release.
    Vector3 point{};
    BaseItemScript* baseItem = nullptr;
};
