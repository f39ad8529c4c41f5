#pragma once

#include "engine/render/FlatRenderer.h"
#include "engine/text/TextLayout.h"

/// Rich text in the world, centred on its object.
class WorldText : public FlatRenderer {
public:
    Bounds WorldBounds() const override;
    void Draw(QuadList& list, const CameraView& view) const override;

    std::string text;
    TextStyle* style = nullptr;
    Color color = Color::White;
    Facing facing = Facing::Object;
    TextAlign align = TextAlign::Center;
    /// In world units, as is `size`.
    float fontSize = 0.3f;
    /// The text wraps within this box and shrinks, to half its size at most, to fit it.
    Vector2 size{4, 1};

private:
    mutable TextLayout _layout;
};
