/*
 * Paints a sprite on a float canvas by asking, for every pixel, what each layer looks like there.
 * PaintNested sets up the canvas and scale, then PaintLayer maps pixels into a layer's own space
 * and blends in what its brush returns. A brush reads either a picture or a distance field, and a
 * picture may itself be a nested sprite. The outline and then the shadow are derived from the
 * finished alpha and go behind it. Brushes refer to their layer, so it must outlive them.
 */
#include "engine/render/sprites/SpritePainter.h"

#include "core/maths/Maths.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/SpriteShapes.h"
#include "engine/text/EmojiFont.h"

namespace {

/// Ends the painting of a sprite that contains itself.
constexpr int DeepestNesting = 4;

/// From a point of a layer to its colour there.
using Brush = std::function<Pixel(Vector2)>;

Bitmap PaintNested(const Sprite& sprite, int depth);

Pixel Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// `height` is 1 at the layer's top and 0 at its bottom. Mixing premultiplied colours keeps a clear
// end from bleeding its hue into the fade.
Pixel ColorAt(const SpriteLayer& layer, Vector2 point) {
    if (!layer.bottomColor)
        return Premultiplied(layer.color);
    const float height = Maths::Clamp01(point.y / layer.size.y + 0.5f);
    return Premultiplied(layer.color) * height + Premultiplied(*layer.bottomColor) * (1 - height);
}

/// Moves the hue and keeps the brightest and darkest channels, so that colours stay as vivid as they were.
Pixel ShiftHue(const Pixel& pixel, float degrees) {
    const float high = std::max({pixel.r, pixel.g, pixel.b});
    const float range = high - std::min({pixel.r, pixel.g, pixel.b});
    // A grey has no hue, and its zero range would be a divisor below.
    if (range <= 0)
        return pixel;
    // The hue in sixths of the wheel, with red at 0, green at 2 and blue at 4.
    const float sextant = high == pixel.r   ? (pixel.g - pixel.b) / range
                          : high == pixel.g ? (pixel.b - pixel.r) / range + 2
                                            : (pixel.r - pixel.g) / range + 4;
    const auto channel = [&](float own) {
        // A channel is full within one sixth of its own hue and lowest from two sixths on. Pure
        // red moved by 120 degrees lands on 2: green is 0 away and full, while red and blue are 2
        // away and empty.
        return high - range * Maths::Clamp01(std::abs(std::remainder(sextant + degrees / 60 - own, 6.0f)) - 1);
    };
    return {channel(0), channel(2), channel(4), pixel.a};
}

Pixel Recolor(Pixel pixel, const SpriteLayer& layer) {
    if (layer.hue != 0)
        pixel = ShiftHue(pixel, layer.hue);
    const float grey = 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b;
    // White in premultiplied form equals the alpha, so that is both the target for lightening and
    // the upper limit below.
    const float extreme = layer.lightness > 0 ? pixel.a : 0;
    const auto adjust = [&](float channel) {
        const float saturated = std::clamp(grey + (channel - grey) * layer.saturation, 0.0f, pixel.a);
        return saturated + (extreme - saturated) * std::abs(layer.lightness);
    };
    return {adjust(pixel.r), adjust(pixel.g), adjust(pixel.b), pixel.a};
}

Brush PictureBrush(Bitmap picture, const SpriteLayer& layer, float pixelsPerUnit) {
    Vector2 texelsPerUnit = float(picture.Height()) / layer.size;
    Vector2 centre = Vector2(picture.Width(), picture.Height()) / 2.0f;
    // Sample reads only four texels, so a much larger picture would lose detail between them. A
    // picture 128 high, shown at 20 pixels, is halved to 64 and then 32, where it has at most two
    // texels to a pixel.
    while (std::min(texelsPerUnit.x, texelsPerUnit.y) > 2 * pixelsPerUnit && picture.Height() > 1) {
        picture = picture.Halved();
        // Halved exactly and not measured again, because Halved rounds odd sides up: a picture 5
        // high becomes 3, but its content covers only 2.5.
        texelsPerUnit /= 2;
        centre /= 2;
    }
    return [=, &layer, picture = std::move(picture)](Vector2 point) {
        // Layers have y up and pictures have it down, hence the minus.
        const Pixel texel = picture.Sample(centre.x + point.x * texelsPerUnit.x, centre.y - point.y * texelsPerUnit.y);
        if (texel.a <= 0)
            return texel;
        const Pixel own = Recolor(texel, layer);
        const Pixel tint = ColorAt(layer, point);
        return Pixel{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
    };
}

Brush ShapeBrush(const SpriteLayer& layer, float pixelsPerUnit) {
    return [&layer, pixelsPerUnit, field = SpriteShapes::FieldOf(layer)](Vector2 point) {
        const float distance = field(point);
        // Coverage falls from 1 to 0 over one pixel centred on the edge. At 100 pixels per unit, a
        // distance of 0.002 gives 0.5 - 0.2 = 0.3.
        const float face = Maths::Clamp01(0.5f - distance * pixelsPerUnit);
        // The rim is the coverage of the grown shape less that of the face, so the two never add
        // up to more than 1 and leave no seam.
        const float rim = Maths::Clamp01(0.5f - (distance - layer.outline) * pixelsPerUnit) - face;
        const Pixel pixel = ColorAt(layer, point) * face + Premultiplied(layer.outlineColor) * rim;
        return pixel * SpriteShapes::Fade(layer, point);
    };
}

Brush BrushFor(const SpriteLayer& layer, float pixelsPerUnit, int depth) {
    if (layer.sprite)
        return PictureBrush(PaintNested(*layer.sprite, depth + 1), layer, pixelsPerUnit);
    // Text goes this way too, as a distance field like the shapes.
    if (layer.emoji.empty())
        return ShapeBrush(layer, pixelsPerUnit);
    const EmojiFont& font = EmojiFont::Get();
    return PictureBrush(font.Picture(font.Find(layer.emoji)), layer, pixelsPerUnit);
}

void PaintLayer(Bitmap& canvas, const SpriteLayer& layer, float pixelsPerUnit, int depth) {
    const float layerPixels = pixelsPerUnit * layer.scale;
    // The negation also turns away NaN. Later steps divide by all three values.
    if (!(layerPixels > 0 && layer.size.x > 0 && layer.size.y > 0))
        return;

    const Brush brush = BrushFor(layer, layerPixels, depth);
    const float centreX = canvas.Width() / 2.0f + layer.offset.x * pixelsPerUnit;
    const float centreY = canvas.Height() / 2.0f - layer.offset.y * pixelsPerUnit;
    // Dividing here turns and scales in one step.
    const float cosine = std::cos(glm::radians(layer.rotation)) / layerPixels;
    const float sine = std::sin(glm::radians(layer.rotation)) / layerPixels;
    const float mirror = layer.flip ? -1 : 1;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const float right = x + 0.5f - centreX;
            const float up = centreY - y - 0.5f;
            // Turns the pixel back into the layer's space. With a rotation of 90 degrees and 10
            // pixels to a unit, a pixel 10 above the centre reads the layer at (1, 0). The mirror
            // comes after, so a flipped layer still turns counter-clockwise.
            const Pixel paint = brush({(right * cosine + up * sine) * mirror, up * cosine - right * sine});
            Pixel& pixel = canvas.At(x, y);
            pixel = layer.erase ? pixel * (1 - paint.a) : paint.Over(pixel);
        }
    }
}

void StampDisc(Bitmap& mask, int centreX, int centreY, float radius) {
    const int reach = int(radius) + 1;
    for (int y = std::max(centreY - reach, 0); y <= std::min(centreY + reach, mask.Height() - 1); ++y) {
        for (int x = std::max(centreX - reach, 0); x <= std::min(centreX + reach, mask.Width() - 1); ++x) {
            const float distance = std::sqrt(float((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY)));
            float& coverage = mask.At(x, y).a;
            // Taking the maximum merges overlapping discs into one shape without darker joints.
            coverage = std::max(coverage, Maths::Clamp01(radius - distance));
        }
    }
}

/// The picture's silhouette, grown on every side, in the alpha channel.
Bitmap Grown(const Bitmap& picture, float pixels) {
    constexpr float Solid = 0.3f;
    const auto solid = [&](int x, int y) { return picture.AtOrClear(x, y).a >= Solid; };
    Bitmap mask(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (!solid(x, y))
                continue;
            mask.At(x, y).a = 1;
            // Discs are stamped only from the silhouette's edge, since its inner pixels are
            // already full. The edge pixel's own alpha adds to the radius, which carries its
            // smoothness over to the outline.
            if (!solid(x - 1, y) || !solid(x + 1, y) || !solid(x, y - 1) || !solid(x, y + 1))
                StampDisc(mask, x, y, pixels + picture.At(x, y).a);
        }
    }
    return mask;
}

/// The alpha channel averaged along one direction.
Bitmap Smeared(const Bitmap& picture, int reach, Vector2Int direction) {
    Bitmap mask(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            float sum = 0;
            for (int step = -reach; step <= reach; ++step)
                sum += picture.AtOrClear(x + step * direction.x, y + step * direction.y).a;
            // Samples beyond the picture count as clear but still count in the divisor, so a reach
            // of 2 always divides by 5.
            mask.At(x, y).a = sum / (2 * reach + 1);
        }
    }
    return mask;
}

void PaintBehind(Bitmap& canvas, const Bitmap& mask, Color color, int drop) {
    const Pixel paint = Premultiplied(color);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.At(x, y) = canvas.At(x, y).Over(paint * mask.AtOrClear(x, y - drop).a);
}

Bitmap PaintNested(const Sprite& sprite, int depth) {
    // Returns a single clear pixel, so the layer that asked for it adds nothing.
    if (depth > DeepestNesting)
        return {1, 1};

    const auto side = [](float pixels) { return int(std::clamp<float>(std::round(pixels), 1, Atlas::LargestSide)); };
    Bitmap canvas(side(sprite.resolution * sprite.aspect), side(sprite.resolution));
    const float outline = Maths::Clamp01(sprite.outline) * canvas.Height();
    const int shadow = int(std::ceil(Maths::Clamp01(sprite.shadow) * canvas.Height()));
    // Leaves room on each side for the outline and twice the shadow, which spreads by its size and
    // also drops by it. A canvas 128 high with an outline of 8 and a shadow of 4 leaves 128 - 16 -
    // 16 = 96. If nothing is left, PaintLayer skips the layers.
    const float pixelsPerUnit = canvas.Height() - 2 * outline - 4 * shadow;

    if (!sprite.emoji.empty())
        PaintLayer(canvas, {.emoji = sprite.emoji}, pixelsPerUnit, depth);
    for (const SpriteLayer& layer : sprite.layers)
        PaintLayer(canvas, layer, pixelsPerUnit, depth);
    if (outline > 0)
        PaintBehind(canvas, Grown(canvas, outline), sprite.outlineColor, 0);
    // Comes after the outline so that the shadow includes it. Smearing across and then down gives
    // a blur in both directions for far fewer reads than a full square.
    if (shadow > 0)
        PaintBehind(canvas, Smeared(Smeared(canvas, shadow, {1, 0}), shadow, {0, 1}), sprite.shadowColor, shadow);
    return canvas;
}

} // namespace

Bitmap SpritePainter::Paint(const Sprite& sprite) {
    return PaintNested(sprite, 0);
}
