#pragma once

#include "engine/content/Asset.h"
#include "engine/render/PanelStyle.h"
#include "engine/render/sprites/SpriteLayer.h"

#include <optional>
#include <string>
#include <vector>

struct AtlasRegion;

/// A picture composed of emoji and shapes, or a panel that stretches to any size. Painted when first drawn.
class Sprite : public Asset {
public:
    /// Where the picture lies in the sprite atlas. The fields must not change after the first call.
    const AtlasRegion& Region() const;

    /// Shorthand for a bottom layer that holds just this emoji.
    std::string emoji;
    /// Emoji and shapes painted one over another, the first at the bottom, each in its share of the picture.
    std::vector<SpriteLayer> layers;
    /// When set, the sprite is this panel and the other fields are unused.
    std::optional<PanelStyle> panel;

    /// Width over height.
    float aspect = 1;
    /// Height in pixels.
    int resolution = 144;
    /// Width of a sticker edge round the whole picture, as a share of its height. The picture shrinks to make room.
    float outline = 0;
    /// Colour of the sticker edge that `outline` draws.
    Color outlineColor = Color::White;
    /// Drop and blur of a soft shadow, as a share of the height.
    float shadow = 0;
    /// Colour and opacity of the soft shadow that `shadow` draws.
    Color shadowColor{0, 0, 0, 0.3f};

protected:
    void OnLoaded() override;

private:
    mutable const AtlasRegion* _region = nullptr;
};
