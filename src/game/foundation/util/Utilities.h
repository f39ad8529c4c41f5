#pragma once

#include "engine/scene/SceneObject.h"

namespace Utilities {

/// A copy of `original` under `parent`, with the original's local pose.
SceneObject& CreateInstance(const SceneObject& original, SceneObject* parent, bool isActive);

/// The clockwise turn at `b` from the direction of `a` to that of `c`, in degrees from 0 up to 360.
float ClockwiseAngleOf3Points(Vector2 a, Vector2 b, Vector2 c);
/// Where the main camera shows a point of the world.
Vector3 GetScreenPosition(Vector3 position);

// The text itself if it is empty or passes for such a number, otherwise "0".
std::string CleanStringForFloat(std::string_view input);
std::string CleanStringForInt(std::string_view input);

int ToPercent(float value);

} // namespace Utilities
