#pragma once

#include "core/maths/Vectors.h"

#include <string>

class SceneObject;
class ScrollRect;

namespace TransformUtil {

/// The children stay listed until the end of the frame.
void DestroyChildren(SceneObject& parent);
void DestroyChildrenImmediate(SceneObject& parent);

/// Where the top left corner of one widget is from that of another, in the units of `parent`.
Vector2 GetOffsetFromTopLeft(const SceneObject& parent, const SceneObject& child);
/// Brings `target` to the top left of the viewport, `spacing` from the edges, as far as the range allows.
void ScrollTo(ScrollRect& scrollRect, const SceneObject& target, float spacing);

/// "Level/Board/Bubble/".
std::string GetScenePath(const SceneObject& object);

} // namespace TransformUtil
