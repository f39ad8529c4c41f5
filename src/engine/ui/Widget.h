#pragma once

#include "core/maths/Color.h"
#include "engine/ui/RectTransform.h"

class QuadList;

/// What the widgets of one object are drawn with. Each of them may change it first.
struct DrawState {
    // These pass down to the children.
    Matrix4 toScreen{1};
    float opacity = 1;

    // These are for the object's own image alone.
    Color tint = Color::White;
    bool greyed = false;
};

/// A component that is part of the interface: it has a rectangle, and may draw or take taps.
/// A subclass that overrides `OnEnabled` or `OnDisabled` calls this class's too.
class Widget : public Component {
public:
    RectTransform& Transform() const;

    /// Whether a tap on its rectangle stops there.
    virtual bool TakesTaps() const { return false; }
    /// The part of its own space outside which the children neither show nor take taps.
    virtual std::optional<Rect> ChildClip() const { return {}; }

    virtual void AdjustDrawState(DrawState& /*state*/) const {}
    virtual void Draw(QuadList& /*list*/, const DrawState& /*state*/) const {}
    virtual void DrawOverChildren(QuadList& /*list*/) const {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    mutable Ref<RectTransform> _transform;
};

/// A widget that is seen.
class Graphic : public Widget {
public:
    bool TakesTaps() const override { return raycastTarget; }

    /// Tints what it draws.
    Color color = Color::White;
    /// Off, taps pass through to whatever lies behind.
    bool raycastTarget = true;
};

/// Fades an object with everything below it, and decides whether all of that answers or stops taps. Groups nest.
class CanvasGroup : public Widget {
public:
    void AdjustDrawState(DrawState& state) const override;

    /// How opaque it and everything below it are, from 0 to 1.
    float alpha = 1;
    /// Off, its buttons and fields do nothing, though they look the same.
    bool interactable = true;
    /// Off, taps pass through.
    bool blocksRaycasts = true;
    /// On, the groups above it have no say over it or what lies below it.
    bool ignoreParentGroups = false;
};

/// Cuts the children off at the object's rectangle.
class ClipRect : public Widget {
public:
    std::optional<Rect> ChildClip() const override { return Transform().LocalRect(); }
};
