/*
 * Keeps widgets known to the layout and to hit testing: enabling one marks its layout dirty and
 * registers it for taps, and disabling undoes the registration.
 */
#include "engine/ui/Widget.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/ui/events/HitTest.h"

DESCRIBE(Graphic).Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);

DESCRIBE(CanvasGroup)
    .Field("alpha", &CanvasGroup::alpha)
    .Field("interactable", &CanvasGroup::interactable)
    .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
    .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

DESCRIBE(ClipRect);

RectTransform& Widget::Transform() const {
    if (!_transform)
        _transform = RectTransform::Of(Owner());
    return *_transform;
}

void Widget::OnEnabled() {
    Transform().MarkLayoutDirty();
    HitTest::Register(*this);
}

void Widget::OnDisabled() {
    HitTest::Unregister(*this);
    // The layout needs another pass only if the object stays active without this widget.
    if (_transform && Owner().IsActiveInHierarchy())
        _transform->MarkLayoutDirty();
}

void CanvasGroup::AdjustDrawState(DrawState& state) const {
    // Opacity multiplies down the tree: two nested groups at 0.5 leave 0.25.
    state.opacity *= Maths::Clamp01(alpha);
}
