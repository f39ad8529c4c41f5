#pragma once

#include "core/maths/Color.h"
#include "core/maths/Vectors.h"
#include "engine/content/Asset.h"
#include "engine/text/FontWeight.h"

#include <optional>

/// A label's font and material: weight, outline and shadow. Lengths are in ems.
class TextStyle : public Asset {
public:
    FontWeight weight = FontWeight::Bold;
    /// Fattens the letters on every side.
    float dilation = 0;
    /// When set, replaces the label's colour, though not its opacity.
    std::optional<Color> color;
    float outline = 0;
    Color outlineColor = Color::Black;
    Color shadowColor = Color::Clear;
    Vector2 shadowOffset{0, -0.07f};
    float shadowSoftness = 0;
};
