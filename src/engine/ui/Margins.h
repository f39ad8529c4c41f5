#pragma once

#include "core/maths/Geometry.h"

/// Room left inside a rectangle's edges. In content: [left, top, right, bottom], or one number for all four.
struct Margins {
    /// Room inside the left edge, in interface pixels.
    float left = 0;
    /// Room inside the top edge, in interface pixels.
    float top = 0;
    /// Room inside the right edge, in interface pixels.
    float right = 0;
    /// Room inside the bottom edge, in interface pixels.
    float bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
};
