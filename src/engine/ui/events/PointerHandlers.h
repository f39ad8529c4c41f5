#pragma once

#include "core/maths/Vectors.h"

/// The pointer as a handler sees it, in screen pixels.
struct PointerEventData {
    Vector2 position{};
    Vector2 pressPosition{};
    /// Its movement since the last frame.
    Vector2 delta{};
};

// An event starts at the topmost widget under the pointer that takes taps, and rises through the parents to the
// first object that has an enabled component with the matching interface.

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// Pressed and released on this object, with no drag between.
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
    /// The press is over: released, wherever the pointer is by then, or turned into a drag.
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Sent at a press to every drag handler above it.
    virtual void OnInitializePotentialDrag(const PointerEventData& /*event*/) {}
    /// False leaves a drag that has come this way from its press to a handler further up.
    virtual bool AcceptsDrag(Vector2 /*travel*/) const { return true; }
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// False leaves the notches to a handler further up.
    virtual bool OnWheel(Vector2 notches) = 0;
};
