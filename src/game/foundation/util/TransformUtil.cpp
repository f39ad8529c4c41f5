/*
 * Destroys the children of an object, measures where one widget lies within another and scrolls a
 * view to a target. `ScrollTo` builds on `GetOffsetFromTopLeft`, in which y points up, so a target
 * further down has a more negative offset.
 */
#include "game/foundation/util/TransformUtil.h"

#include "core/maths/Maths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/ScrollView.h"

namespace {

/// How far along its range an axis must scroll; an axis whose content fits stays at its start.
float ScrollFraction(float distance, float range) {
    // The test also keeps a range of zero out of the division.
    return range > 0 ? Maths::Clamp01(distance / range) : 0;
}

Vector2 TopLeft(SceneObject& object) {
    const Rect rect = RectTransform::Of(object).LocalRect();
    // With y pointing up, the top edge is the bottom one plus the height.
    return {rect.x, rect.y + rect.height};
}

} // namespace

void TransformUtil::DestroyChildren(SceneObject& parent) {
    for (SceneObject* child : parent.Children())
        Destroy(child);
}

void TransformUtil::DestroyChildrenImmediate(SceneObject& parent) {
    // Iterates over a copy, since destroying a child at once changes the parent's own list.
    const std::vector<SceneObject*> children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        DestroyImmediate(*child);
}

Vector2 TransformUtil::GetOffsetFromTopLeft(SceneObject& parent, SceneObject& child) {
    const Vector2 parentCorner = TopLeft(parent);
    // Goes through world space, so the child may sit at any depth below the parent and be scaled
    // or moved on the way.
    const Vector3 childCorner = child.TransformPoint(Vector3(TopLeft(child), 0));
    return Vector2(parent.InverseTransformPoint(childCorner)) - parentCorner;
}

void TransformUtil::ScrollTo(ScrollView& scrollView, SceneObject& target, float spacing) {
    // Sizes and positions may be out of date after a change to the content, so the layout is
    // brought up to date before measuring.
    Ui::UpdateLayout();
    const Vector2 offset = GetOffsetFromTopLeft(scrollView.content->Owner(), target);
    const Vector2 range = scrollView.content->Size() - scrollView.Viewport().Size();
    // The vertical position is 1 at the top, hence the flip. A target 300 below the top with a
    // spacing of 20 and a range of 1120 gives 280 / 1120 = 0.25, so the position is 0.75.
    scrollView.SetNormalizedPosition(
        {ScrollFraction(offset.x - spacing, range.x), 1 - ScrollFraction(-offset.y - spacing, range.y)});
}

std::string TransformUtil::GetScenePath(const SceneObject& object) {
    return object.Path() + "/";
}
