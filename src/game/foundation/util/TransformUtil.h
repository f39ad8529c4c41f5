#pragma once

#include "core/maths/Vectors.h"

#include <string>

class SceneObject;
class ScrollView;

namespace TransformUtil {

/// The children stay listed until the end of the frame.
void DestroyChildren(SceneObject& parent);
void DestroyChildrenImmediate(SceneObject& parent);

/// Where the top left corner of one widget is from that of another, in the units of `parent`.
Vector2 GetOffsetFromTopLeft(SceneObject& parent, SceneObject& child);
/// Brings `target` to the top left of the viewport, `spacing` from the edges, as far as the range allows.
void ScrollTo(ScrollView& scrollView, SceneObject& target, float spacing);

/// "Level/Board/Bubble/".
std::string GetScenePath(const SceneObject& object);

} // namespace TransformUtil
