#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/events/PointerHandlers.h"

/// A strip that is swiped sideways, glides on, and settles on one of several evenly spaced pages.
/// It neither sizes nor clips the strip.
class SwipeRect : public Widget, public IDragHandler {
public:
    /// How many pages the strip settles on, spread evenly; at least 1.
    int NumSteps() const { return _numSteps; }
    void SetNumSteps(int steps) { _numSteps = steps > 1 ? steps : 1; }
    /// The viewport, or without one its own rectangle.
    RectTransform& ViewRect() const { return viewport ? *viewport : Transform(); }

    /// From 0 at the left or the bottom to 1 at the right or the top. The setters jump there.
    Vector2 NormalizedPosition() const;
    /// Where the strip stands: 0 at its left end, 1 at its right; setting it jumps there.
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { velocity = 0; }

    bool TakesTaps() const override { return true; }
    void OnInitializePotentialDrag(const PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override { _drag.reset(); }

    /// With the normalized position.
    Event<Vector2> onValueChanged;

    /// The strip that is swiped.
    Ref<RectTransform> content;
    /// The window that the strip is seen through; without one, its own rectangle.
    Ref<RectTransform> viewport;
    /// About how many seconds the spring takes.
    float elasticity = 0.1f;
    /// The strip glides on after a swipe, slowing by `decelerationRate`; off, it stops when let go.
    bool inertia = true;
    /// Faster than this, the strip is not pulled against its own direction.
    float minVelocity = 5;
    /// The share of its speed that a glide keeps over a second.
    float decelerationRate = 0.135f;

    /// Of the strip, in units a second to the right.
    float velocity = 0;

private:
    friend Description<SwipeRect>;

    /// Both in the view's own space. The strip counts as at least as large as the view.
    struct Boxes {
        bool operator==(const Boxes&) const = default;

        Rect view;
        Rect strip;
    };

    struct Drag {
        float pointerX = 0;
        float stripX = 0;
    };

    void OnDisabled() override;
    void OnPostLayout() override;

    Boxes Measure() const;
    /// How far the strip must move to be in place, were it moved by `delta` first.
    float CalculateOffset(const Boxes& boxes, float delta, bool toPage) const;
    void Settle(float deltaTime);
    float StripX() const { return content->AnchoredPosition().x; }
    void SetStripX(float x);

    /// How many pages the strip settles on, spread evenly; at least 1.
    int _numSteps = 5;
    std::optional<Drag> _drag;
    std::optional<Boxes> _previousBoxes;
    float _previousX = 0;
};
