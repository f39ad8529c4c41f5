#pragma once

#include "core/maths/Color.h"
#include "core/maths/Vectors.h"
#include "engine/content/Asset.h"
#include "engine/text/FontWeight.h"

#include <optional>

/// A label's font and material: weight, outline and shadow. Lengths are in ems.
class TextStyle : public Asset {
public:
    /// Regular or bold letters.
    FontWeight weight = FontWeight::Bold;
    /// Fattens the letters on every side.
    float dilation = 0;
    /// When set, replaces the label's colour, though not its opacity.
    std::optional<Color> color;
    /// Width of an edge drawn round every letter, in ems; 0 draws none.
    float outline = 0;
    /// Colour of the edge that `outline` draws.
    Color outlineColor = Color::Black;
    /// Colour of a copy of the letters drawn beneath them; clear draws no shadow.
    Color shadowColor = Color::Clear;
    /// How far the shadow lies from the letters, in ems; y is up, so a negative y drops it below.
    Vector2 shadowOffset{0, -0.07f};
    /// How far the shadow's edge is blurred, in ems; 0 is sharp.
    float shadowSoftness = 0;
};
