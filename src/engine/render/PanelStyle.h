#pragma once

#include "core/maths/Color.h"
#include "core/maths/Vectors.h"

#include <optional>

/// The look of a rounded rectangle of any size. Lengths are in the units of the rectangle it is drawn in.
struct PanelStyle {
    /// The colour of the face.
    Color color = Color::White;
    /// When set, the face fades from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;
    /// Anything above half the shorter side gives a pill.
    float radius = 0;
    /// Each corner's share of `radius`: top left, top right, bottom right, bottom left.
    Vector4 corners{1, 1, 1, 1};
    /// The width of the line round it.
    float border = 0;
    /// The colour of that line.
    Color borderColor = Color::Black;
    /// Height of the darker band along the bottom that makes a button look thick.
    float lip = 0;
    /// How much of the face's brightness the lip keeps.
    float lipShade = 0.72f;
    /// Strength, 0 to 1, of the highlight along the top edge.
    float gloss = 0;
    /// The colour of the shadow under it; clear for none.
    Color shadowColor = Color::Clear;
    /// How far the shadow lies from it.
    Vector2 shadowOffset{0, -4};
    /// How soft the shadow's edge is.
    float shadowBlur = 8;
};
