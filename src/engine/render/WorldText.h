#pragma once

#include "engine/render/FlatRenderer.h"
#include "engine/text/TextLayout.h"

/// Rich text in the world, centred on its object.
class WorldText : public FlatRenderer {
public:
    Bounds WorldBounds() const override;
    void Draw(QuadList& list, const CameraView& view) const override;

    /// What it says, with `<color>`, `<size>`, `<b>` and `<i>` marks; empty shows nothing.
    std::string text;
    /// Font weight, outline and shadow of the letters; null is plain bold text.
    TextStyle* style = nullptr;
    /// Multiplies the colour of the letters; white leaves them as the text and style colour them.
    Color color = Color::White;
    /// Which way the text turns: flat on its object, towards the camera, or standing up towards it.
    Facing facing = Facing::Object;
    /// Where each line sits across the box: left, centre or right.
    TextAlign align = TextAlign::Center;
    /// In world units, as is `size`.
    float fontSize = 0.3f;
    /// The text wraps within this box and shrinks, to half its size at most, to fit it.
    Vector2 size{4, 1};

private:
    mutable TextLayout _layout;
};
