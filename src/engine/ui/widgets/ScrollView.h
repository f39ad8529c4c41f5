#pragma once

#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/ScrollAxis.h"

class Sprite;

/// A window on a larger child, moved by dragging or by the wheel. It sizes that child itself: to what the child
/// prefers along the axes that scroll, and never smaller than the window. In a layout group it asks for room enough to
/// show everything, and makes do with less.
class ScrollView : public Widget, public ILayoutContent, public IDragHandler, public IWheelHandler {
public:
    /// The window is the view's own rectangle.
    RectTransform& Viewport() const { return Transform(); }

    /// From 0 at the left or the bottom to 1 at the right or the top. An axis with nothing to scroll reads as the left
    /// or the top. The setters stop any motion.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);
    /// Scrolls no further than it takes to show something inside the content.
    void ScrollIntoView(const RectTransform& target);
    void StopMovement();

    bool TakesTaps() const override { return true; }
    std::optional<Rect> ChildClip() const override { return Transform().LocalRect(); }
    void DrawOverChildren(QuadList& list) const override;

    SizeWish WishedWidth() const override;
    SizeWish WishedHeight(float width) const override;
    void Arrange() override;

    void OnInitializePotentialDrag(const PointerEventData&) override { StopMovement(); }
    bool AcceptsDrag(Vector2 travel) const override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override { _drag.reset(); }
    bool OnWheel(Vector2 notches) override;

    /// A direct child.
    Ref<RectTransform> content;
    /// It scrolls sideways.
    bool horizontal = false;
    /// It scrolls up and down.
    bool vertical = true;
    /// Of the slim bar that shows the position when there is more to see.
    Color barColor = Color::Clear;
    /// When set, the top or bottom edge behind which more rows lie fades into this colour, the view's own, so that a
    /// list opened part way down shows that it goes on above.
    Color edgeShade = Color::Clear;
    /// Drawn in the middle of a faded edge, pointing up at the top and down at the bottom; optional.
    Sprite* moreAboveMark = nullptr;
    Sprite* moreBelowMark = nullptr;

private:
    struct Drag {
        Vector2 grabbedAt{};
        Vector2 offset{};
    };

    void OnDisabled() override;
    void OnUpdate() override;

    bool Scrolls(int axis) const { return _axes[axis].Range() > 0; }
    Vector2 Offset() const { return {_axes[0].Offset(), _axes[1].Offset()}; }
    /// A screen point in the view's space with y down, as the offsets are.
    Vector2 ToView(Vector2 screenPoint) const;
    void JumpToFraction(int axis, float fraction);
    void DrawEdgeShades(QuadList& list, const Rect& view) const;
    void MoveContent();

    ScrollAxis _axes[2];
    Vector2 _contentSize{};
    std::optional<Drag> _drag;
};
