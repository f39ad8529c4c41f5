/*
 * Checks a sprite's fields in `OnLoaded`, and paints it into the sprite atlas when its region is
 * first asked for. Content can describe a sprite or a layer by its fields or by a bare emoji, and
 * both ways fill the same `emoji` field. The check looks emoji up in the font, so an unknown one
 * is reported there and not in the middle of drawing.
 */
#include "engine/render/Sprite.h"

#include "core/reflection/Describe.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/SpritePainter.h"
#include "engine/text/EmojiFont.h"

#include <stdexcept>

namespace {

/// Lets content write "🥚" for a sprite or for a layer.
template <class Picture>
bool ReadEmoji(Picture& picture, std::string_view text) {
    // The text is stored before it is looked up, so a false result still leaves it in the picture.
    picture.emoji = text;
    return EmojiFont::Get().Find(text) != 0;
}

// Empty means that no emoji was asked for, which passes.
void CheckEmoji(const std::string& emoji) {
    if (!emoji.empty() && EmojiFont::Get().Find(emoji) == 0)
        throw std::invalid_argument("\"" + emoji + "\" is not one emoji of the emoji font");
}

} // namespace

DESCRIBE_ENUM(SpriteShape, Circle, Box, Ring, Star, Polygon, Blob, Rays, Heart, Drop, Arrow, Chevron, Check, Cross,
              Plus);

DESCRIBE(SpriteLayer)
    .FromText<&ReadEmoji<SpriteLayer>>()
    .Field("emoji", &SpriteLayer::emoji)
    .Field("text", &SpriteLayer::text)
    .Field("sprite", &SpriteLayer::sprite)
    .Field("shape", &SpriteLayer::shape)
    .Field("offset", &SpriteLayer::offset)
    .Field("scale", &SpriteLayer::scale)
    .Field("size", &SpriteLayer::size)
    .Field("rotation", &SpriteLayer::rotation)
    .Field("flip", &SpriteLayer::flip)
    .Field("color", &SpriteLayer::color)
    .Field("bottomColor", &SpriteLayer::bottomColor)
    .Field("hue", &SpriteLayer::hue)
    .Field("saturation", &SpriteLayer::saturation)
    .Field("lightness", &SpriteLayer::lightness)
    .Field("erase", &SpriteLayer::erase)
    .Field("radius", &SpriteLayer::radius)
    .Field("thickness", &SpriteLayer::thickness)
    .Field("points", &SpriteLayer::points)
    .Field("inner", &SpriteLayer::inner)
    .Field("outline", &SpriteLayer::outline)
    .Field("outlineColor", &SpriteLayer::outlineColor);

DESCRIBE(Sprite)
    .FromText<&ReadEmoji<Sprite>>()
    .Field("emoji", &Sprite::emoji)
    .Field("layers", &Sprite::layers)
    .Field("panel", &Sprite::panel)
    .Field("aspect", &Sprite::aspect)
    .Field("resolution", &Sprite::resolution)
    .Field("outline", &Sprite::outline)
    .Field("outlineColor", &Sprite::outlineColor)
    .Field("shadow", &Sprite::shadow)
    .Field("shadowColor", &Sprite::shadowColor);

const AtlasRegion& Sprite::Region() const {
    // The first call keeps the address of the atlas's entry and later calls return it without
    // painting. The atlas must therefore leave its entries where they are.
    if (!_region) {
        const Bitmap picture = SpritePainter::Paint(*this);
        _region = &Atlas::Sprites().Add(picture.Width(), picture.Height(), picture.ToBytes());
    }
    return *_region;
}

void Sprite::OnLoaded() {
    // The height is `resolution` and the width is `aspect` times that, so the longer side has to
    // fit. A resolution of 100 is tested as 200 with an aspect of 2, and as 100 with an aspect of
    // 0.5.
    if (resolution < 1 || aspect <= 0 || resolution * std::max(aspect, 1.0f) > Atlas::LargestSide)
        throw std::invalid_argument("resolution and aspect must give sides of 1 to " +
                                    std::to_string(Atlas::LargestSide) + " pixels");
    CheckEmoji(emoji);
    for (const SpriteLayer& layer : layers)
        CheckEmoji(layer.emoji);
}
