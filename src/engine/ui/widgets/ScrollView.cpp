/*
 * Scrolls a child behind the view's rectangle, with one ScrollAxis for each direction holding
 * offset and motion. Arrange measures the content and gives the axes their sizes; drags, the
 * wheel, jumps and OnUpdate change the offsets, and MoveContent then puts the content in place.
 * Offsets grow to the right and downwards from the top left, while local rectangles have y
 * upwards, hence the flips of y. Callers must check Scrolls before dividing by a range, which is 0
 * when everything fits.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/render/QuadList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Image.h"

#include <algorithm>

DESCRIBE(ScrollView)
    .Field("content", &ScrollView::content, FieldFlags::Required)
    .Field("horizontal", &ScrollView::horizontal)
    .Field("vertical", &ScrollView::vertical)
    .Field("barColor", &ScrollView::barColor)
    .Field("edgeShade", &ScrollView::edgeShade)
    .Field("moreAboveMark", &ScrollView::moreAboveMark)
    .Field("moreBelowMark", &ScrollView::moreBelowMark);

namespace {

constexpr int X = 0;
constexpr int Y = 1;
constexpr float UnitsPerNotch = 90;
constexpr float BarThickness = 6;
constexpr float BarEndGap = 12;
constexpr float BarSideGap = 3;
constexpr float ShortestBar = 40;
constexpr float ShadeDepth = 48;
constexpr float MarkSize = 30;
constexpr float MarkInset = 4;
/// Less than this beyond an edge is as good as none: a spring settling, or a rounding.
constexpr float HiddenEnough = 1;

/// Where the bar lies along a view of that length.
Extent BarExtent(const ScrollAxis& axis, float view) {
    const float track = view - 2 * BarEndGap;
    // The bar takes the share of the track that the view takes of the content. With a view and a
    // range of 400, the track is 376 and the bar 188; at offset 200 it starts at 106. The clamp
    // below keeps it on the track during an overshoot.
    const float length = std::min(track, std::max(track * view / (view + axis.Range()), ShortestBar));
    return {BarEndGap + (track - length) * Maths::Clamp01(axis.Offset() / axis.Range()), length};
}

} // namespace

Vector2 ScrollView::NormalizedPosition() {
    Ui::UpdateLayout();
    // With nothing to scroll the fraction is 0, which reads as the left, and as the top once y is
    // flipped.
    const auto fraction = [&](int axis) { return Scrolls(axis) ? _axes[axis].Offset() / _axes[axis].Range() : 0; };
    return {fraction(X), 1 - fraction(Y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    JumpToFraction(X, position);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    JumpToFraction(Y, 1 - position);
}

void ScrollView::ScrollIntoView(const RectTransform& target) {
    // The target is measured below, so its place must be up to date.
    Ui::UpdateLayout();
    const Rect view = Transform().LocalRect();
    const Rect bounds = target.BoundsIn(Transform());
    // The offset at which the target's left and top edges meet the window's. The one after it is
    // the least offset that brings its right and bottom edges into view.
    const Vector2 start = Offset() + Vector2(bounds.x - view.x, view.YMax() - bounds.YMax());
    const Vector2 leastOffset = start + bounds.Size() - view.Size();
    // In a view 400 high, a target 100 high lying 900 down has limits 600 and 900: offset 0 goes
    // to 600, 700 stays and 1000 goes to 900. For a target larger than the view the limits cross,
    // and taking `start` last shows its left or top edge.
    for (const int axis : {X, Y})
        _axes[axis].JumpTo(std::min(std::max(_axes[axis].Offset(), leastOffset[axis]), start[axis]));
    MoveContent();
}

void ScrollView::StopMovement() {
    for (ScrollAxis& axis : _axes)
        axis.Stop();
}

void ScrollView::DrawOverChildren(QuadList& list) const {
    const Rect view = Transform().LocalRect();
    PanelStyle style;
    style.color = barColor;
    style.radius = BarThickness;
    if (Scrolls(X)) {
        const Extent bar = BarExtent(_axes[X], view.width);
        list.AddPanel({view.x + bar.start, view.y + BarSideGap, bar.size, BarThickness}, style);
    }
    if (Scrolls(Y)) {
        const Extent bar = BarExtent(_axes[Y], view.height);
        const float left = view.XMax() - BarSideGap - BarThickness;
        // The bar's start is measured from the top, but a rectangle's y is its bottom edge.
        list.AddPanel({left, view.YMax() - bar.start - bar.size, BarThickness, bar.size}, style);
    }
    DrawEdgeShades(list, view);
}

void ScrollView::DrawEdgeShades(QuadList& list, const Rect& view) const {
    if (edgeShade.a <= 0 || !Scrolls(Y))
        return;
    // Keeps the shade's red, green and blue, so that the band fades in opacity alone.
    const Color clear{edgeShade.r, edgeShade.g, edgeShade.b, 0};
    const float markX = view.x + (view.width - MarkSize) / 2;
    PanelStyle style;
    // The bands round their outer corners as the view's own panel does, or its corners would show square.
    if (const auto* image = GetComponent<Image>(); image && image->ShownPanel())
        style.radius = image->ShownPanel()->radius;
    if (_axes[Y].Offset() > HiddenEnough) {
        style.color = edgeShade;
        style.bottomColor = clear;
        style.corners = {1, 1, 0, 0};
        list.AddPanel({view.x, view.YMax() - ShadeDepth, view.width, ShadeDepth}, style);
        if (moreAboveMark)
            list.AddSprite({markX, view.YMax() - MarkInset - MarkSize, MarkSize, MarkSize}, *moreAboveMark);
    }
    if (_axes[Y].Offset() < _axes[Y].Range() - HiddenEnough) {
        style.color = clear;
        style.bottomColor = edgeShade;
        style.corners = {0, 0, 1, 1};
        list.AddPanel({view.x, view.y, view.width, ShadeDepth}, style);
        if (moreBelowMark)
            list.AddSprite({markX, view.y + MarkInset, MarkSize, MarkSize}, *moreBelowMark);
    }
}

SizeWish ScrollView::WishedWidth() const {
    const SizeWish wish = content ? Layout::WishedWidth(*content) : SizeWish();
    // An axis that scrolls can shrink to nothing, since the rest is reached by scrolling; the
    // other passes on the content's own minimum.
    return {horizontal ? 0 : wish.min, wish.preferred};
}

SizeWish ScrollView::WishedHeight(float width) const {
    if (!content)
        return {};
    // Measures at the width Arrange will give the content, which may be wider than the view when
    // it scrolls sideways. Wrapped text would otherwise come out too tall.
    const SizeWish wish = Layout::WishedHeight(*content, horizontal ? std::max(width, WishedWidth().preferred) : width);
    return {vertical ? 0 : wish.min, wish.preferred};
}

void ScrollView::Arrange() {
    const Vector2 view = Transform().Size();
    // An axis that does not scroll keeps the view's size, so its range is 0 and Scrolls is false
    // for it.
    _contentSize = view;
    if (horizontal)
        _contentSize.x = std::max(view.x, WishedWidth().preferred);
    if (vertical)
        _contentSize.y = std::max(view.y, WishedHeight(view.x).preferred);
    for (const int axis : {X, Y})
        _axes[axis].SetSizes(view[axis], _contentSize[axis]);
    MoveContent();
}

bool ScrollView::AcceptsDrag(Vector2 travel) const {
    // The longer direction of the travel decides, and a tie counts as vertical. A mostly sideways
    // drag is thus refused by a view that only scrolls up and down.
    return Scrolls(std::abs(travel.x) > std::abs(travel.y) ? X : Y);
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    _drag = Drag{ToView(event.position), Offset()};
}

void ScrollView::OnDrag(const PointerEventData& event) {
    // OnDisabled may have dropped the drag while the finger was still down.
    if (!_drag)
        return;
    // Worked out from where the drag began, so the resistance at the ends does not add up from
    // event to event. From offset 100, a finger that moves up from 300 to 250 asks for 150.
    const Vector2 wanted = _drag->offset + _drag->grabbedAt - ToView(event.position);
    for (const int axis : {X, Y}) {
        if (Scrolls(axis))
            _axes[axis].DragTo(wanted[axis]);
    }
    MoveContent();
}

bool ScrollView::OnWheel(Vector2 notches) {
    if (!Scrolls(X) && !Scrolls(Y))
        return false;
    // Most mice have one wheel, so it also moves a view that only scrolls sideways.
    const Vector2 step{Scrolls(Y) ? notches.x : notches.x - notches.y, -notches.y};
    // One notch down adds 90 to the offset. JumpTo stops at the ends, so the wheel neither
    // stretches the view nor leaves it gliding.
    for (const int axis : {X, Y})
        _axes[axis].JumpTo(_axes[axis].Offset() + step[axis] * UnitsPerNotch);
    MoveContent();
    return true;
}

void ScrollView::OnDisabled() {
    Widget::OnDisabled();
    _drag.reset();
    // Jumping to its own offset ends any glide and drops any overshoot, so no half-finished motion
    // resumes later.
    for (ScrollAxis& axis : _axes)
        axis.JumpTo(axis.Offset());
}

void ScrollView::OnUpdate() {
    const Vector2 before = Offset();
    for (ScrollAxis& axis : _axes) {
        // Hold must run on frames without a drag event too, so that a still finger brings the
        // speed down.
        if (_drag)
            axis.Hold(Time::UnscaledDeltaTime());
        else if (!axis.AtRest())
            axis.Coast(Time::UnscaledDeltaTime());
    }
    if (Offset() != before)
        MoveContent();
}

Vector2 ScrollView::ToView(Vector2 screenPoint) const {
    return Transform().ScreenToLocal(screenPoint) * Vector2(1, -1);
}

void ScrollView::JumpToFraction(int axis, float fraction) {
    // The range is right only once the layout is up to date.
    Ui::UpdateLayout();
    _axes[axis].JumpTo(fraction * _axes[axis].Range());
    MoveContent();
}

void ScrollView::MoveContent() {
    if (content)
        content->SetSlot(Rect{-_axes[X].Offset(), -_axes[Y].Offset(), _contentSize.x, _contentSize.y});
}
