#pragma once

#include "engine/render/QuadList.h"
#include "engine/ui/Widget.h"

class RenderTexture;

/// Shows its sprite, or else its panel, or else a plain rectangle of its colour. With none of the three (the colour
/// left white) it is an empty slot and shows nothing.
class Image : public Graphic {
public:
    bool IsFilled() const { return fill != QuadFill::Kind::None; }
    /// The panel it draws, its sprite's before its own; empty when it draws a picture or a plain rectangle.
    const std::optional<PanelStyle>& ShownPanel() const;
    void Draw(QuadList& list, const DrawState& state) const override;

    /// The picture.
    Sprite* sprite = nullptr;
    /// Draws a panel of this style in place of the picture.
    std::optional<PanelStyle> panel;
    /// The picture keeps its proportions inside the rectangle.
    bool preserveAspect = true;
    /// The side from which, or the way round in which, `fillAmount` of it shows.
    QuadFill::Kind fill = QuadFill::Kind::None;
    /// Drawn as if clamped to 0..1, and as empty if it is not finite.
    float fillAmount = 1;
    /// Drawn in greys.
    bool greyscale = false;
    /// The sprite's shape alone, flat in the colour.
    bool silhouette = false;
};

/// Shows a window on a render texture, or on an endlessly repeated sprite.
class RawImage : public Graphic {
public:
    void Draw(QuadList& list, const DrawState& state) const override;

    /// Shown in place of the sprite when set.
    Ref<RenderTexture> texture;
    /// The picture, repeated over `uvRect`.
    Sprite* sprite = nullptr;
    /// The part of the texture that shows, or how the sprite repeats: 1 is its whole size.
    Rect uvRect{0, 0, 1, 1};
};
