/*
 * Describes layers as distance fields: negative inside, 0 on the edge and positive outside, in the
 * layer's units. FieldOf picks lettering, a box or a unit shape. Unit shapes are measured in a
 * square of side 1 around the origin and scaled afterwards, while the other two work with the
 * layer's real size. Many shapes fold the point by symmetry first, so that one edge or stroke
 * stands for several. The shape fields refer to the layer and must not outlive it.
 */
#include "engine/render/sprites/SpriteShapes.h"

#include "core/maths/Maths.h"
#include "core/text/Strings.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/Bitmap.h"
#include "engine/render/sprites/SpriteLayer.h"
#include "engine/text/Font.h"

#include <numbers>

namespace {

using Maths::Pi;
constexpr float Half = 0.5f;

float ToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // The nearest point of the line, held between the two ends. The ends must differ, or this
    // divides 0 by 0.
    const float share = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::length(point - from - along * share);
}

float ToBox(Vector2 point, Vector2 halfSize, float radius) {
    radius = std::min({radius, halfSize.x, halfSize.y});
    // Measured from the centre of the corner's rounding. For a half size of (0.5, 0.3), a radius
    // of 0.1 and the point (0.6, 0) it is (0.2, -0.2), and the distance is 0.2 - 0.1 = 0.1.
    const Vector2 beyond = glm::abs(point) - halfSize + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// Turns and mirrors a point into the half sector to the right of straight up.
Vector2 Fold(Vector2 point, float halfSector) {
    // Passing x first measures the angle from straight up. The remainder goes to the nearest tip:
    // with five tips, 72 degrees apart, 100 degrees becomes 28.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * halfSector));
    return Vector2(std::sin(angle), std::cos(angle)) * glm::length(point);
}

float ToStar(Vector2 point, float halfSector, float inner, float rounding) {
    const Vector2 folded = Fold(point, halfSector);
    // The star is shrunk by the rounding here and grown by it at the end, so its tips become
    // round.
    const Vector2 tip(0, Half - rounding);
    const Vector2 notch = Vector2(std::sin(halfSector), std::cos(halfSector)) * tip.y * inner;
    // Which side of the line from tip to notch the point lies on; the centre's side is inside.
    const bool inside = (notch.x - tip.x) * (folded.y - tip.y) < (notch.y - tip.y) * (folded.x - tip.x);
    return ToSegment(folded, tip, notch) * (inside ? -1 : 1) - rounding;
}

/// A circle drawn out to a point straight above its centre.
float ToDrop(Vector2 point, float radius, float tipHeight) {
    point.x = std::abs(point.x);
    const float rise = radius / tipHeight;
    // Faces out from the straight side that runs from the tip and touches the circle. This needs
    // `radius` to be below `tipHeight`.
    const Vector2 normal(std::sqrt(1 - rise * rise), rise);
    const float along = glm::dot(point, Vector2(-normal.y, normal.x));
    // Along the side, the nearest part is first the circle, then the straight line and past its
    // end the tip.
    if (along < 0)
        return glm::length(point) - radius;
    if (along > normal.x * tipHeight)
        return glm::length(point - Vector2(0, tipHeight));
    return glm::dot(point, normal) - radius;
}

/// Two round-ended bars that meet squarely at the bottom.
float ToHeart(Vector2 point) {
    constexpr float Lobe = 0.28f;
    constexpr float Diagonal = std::numbers::sqrt2_v<float> / 2;
    // Mirrored and measured from the bottom tip, then turned by 45 degrees so that `along` runs up
    // one bar and `across` over it.
    const Vector2 fromTip(std::abs(point.x), point.y + 0.44f);
    const float along = (fromTip.x + fromTip.y) * Diagonal - 2.05f * Lobe;
    const float across = (fromTip.y - fromTip.x) * Diagonal - Lobe;
    // Beyond 0 the bar ends in a half circle; before it, a box supplies the sides and the slightly
    // rounded tip. Both give the same distance at 0.
    return along > 0 ? std::hypot(along, across) - Lobe : ToBox({along, across}, {2.05f * Lobe, Lobe}, 0.04f);
}

/// The centre lines of the shapes that are drawn with a pen, within a box that reaches `end` each way.
float ToStrokes(SpriteShape shape, Vector2 point, float end) {
    const auto to = [&](Vector2 at, Vector2 from, Vector2 until) { return ToSegment(at, from * end, until * end); };
    // Folding the point lets one stroke draw both halves of an arrowhead or chevron, and all four
    // arms of a cross. A tick has no symmetry and uses the point as it is.
    const Vector2 upper(point.x, std::abs(point.y));
    const Vector2 corner = glm::abs(point);
    switch (shape) {
    case SpriteShape::Arrow: return std::min(to(upper, {-1, 0}, {1, 0}), to(upper, {0.2f, 0.8f}, {1, 0}));
    case SpriteShape::Chevron: return to(upper, {-0.5f, 1}, {0.5f, 0});
    case SpriteShape::Check: return std::min(to(point, {-1, 0}, {-0.3f, -0.7f}), to(point, {-0.3f, -0.7f}, {1, 0.7f}));
    case SpriteShape::Cross: return to(corner, {0, 0}, {0.85f, 0.85f});
    case SpriteShape::Plus: return std::min(to(corner, {0, 0}, {1, 0}), to(corner, {0, 0}, {0, 1}));
    default: return std::abs(glm::length(point) - end);
    }
}

float ToUnitShape(const SpriteLayer& layer, Vector2 point) {
    // At least 2 keeps the division valid for a count of 0 or less.
    const float halfSector = Pi / std::max(layer.points, 2);
    switch (layer.shape) {
    case SpriteShape::Circle:
    case SpriteShape::Blob: return glm::length(point) - Half;
    case SpriteShape::Star: return ToStar(point, halfSector, layer.inner, layer.radius);
    // A polygon is a star whose notches lie on the straight line between its tips. For six sides
    // that is cos 30 degrees, about 0.87.
    case SpriteShape::Polygon: return ToStar(point, halfSector, std::cos(halfSector), layer.radius);
    case SpriteShape::Rays:
        // Negative up to half of the half sector, so wedges and gaps are equally wide: five rays
        // give 36 degrees of each.
        return glm::dot(Fold(point, halfSector), Vector2(std::cos(halfSector / 2), -std::sin(halfSector / 2)));
    case SpriteShape::Heart: return ToHeart(point);
    // The shift and the final growth make the drop span exactly -0.5 to 0.5 in height.
    case SpriteShape::Drop: return ToDrop(point + Vector2(0, 0.16f), 0.31f, 0.63f) - 0.03f;
    // The centre lines are drawn in by half the stroke, so a thickness of 0.2 reaches 0.4 and its
    // outer edge 0.5.
    default: return ToStrokes(layer.shape, point, Half - layer.thickness / 2) - layer.thickness / 2;
    }
}

/// A line of bold letters as one distance field, centred on its capitals and fitted to a box.
class Lettering {
public:
    Lettering(std::string_view text, Vector2 box) {
        Font& font = Font::Get(FontWeight::Bold);
        for (const char32_t character : Strings::DecodeUtf8(text)) {
            const Font::Glyph& glyph = font.GlyphFor(character);
            // Glyphs without a picture still move the next letter along.
            if (const Font::Field& field = font.FieldOf(glyph); field.region)
                _letters.push_back(
                    {Unpack(*field.region), _width + field.bounds.x, field.bounds.y + field.bounds.height});
            _width += glyph.advance;
        }
        _em = std::min(box.y, box.x / _width);
    }

    float operator()(Vector2 point) const {
        // From the layer's centre to ems, measured from the line's left end on the baseline.
        const Vector2 at = point / _em + Vector2(_width, Font::CapHeight) * Half;
        float depth = 0;
        for (const Letter& letter : _letters) {
            const Vector2 texel = Vector2(at.x - letter.left, letter.top - at.y) * float(Font::FieldPixelsPerEm);
            // Higher values lie deeper inside, so the maximum joins the letters into one shape.
            depth = std::max(depth, letter.field.Sample(texel.x, texel.y).a);
        }
        // A depth of 1 is the edge and gives 0; more is inside and negative. Where no letter's
        // field reaches, Half stands for far away.
        return depth > 0 ? (1 - depth) * Font::FieldReach * _em : Half;
    }

private:
    struct Letter {
        /// In the alpha channel: 0 far outside, 1 on the edge.
        Bitmap field;
        float left;
        float top;
    };

    static Bitmap Unpack(const AtlasRegion& region) {
        Bitmap field(region.width, region.height);
        for (int y = 0; y < region.height; ++y)
            for (int x = 0; x < region.width; ++x)
                field.At(x, y).a = region.pixels[y * region.width + x] / 128.0f;
        return field;
    }

    std::vector<Letter> _letters;
    float _width = 0;
    float _em = 1;
};

} // namespace

SpriteShapes::DistanceField SpriteShapes::FieldOf(const SpriteLayer& layer) {
    if (!layer.text.empty())
        return Lettering(layer.text, layer.size);
    // Measured in real lengths, which keeps the corners circular when the sides differ.
    if (layer.shape == SpriteShape::Box)
        return [&layer](Vector2 point) { return ToBox(point, layer.size * Half, layer.radius); };
    const float shorterSide = std::min(layer.size.x, layer.size.y);
    // Scaling by the shorter side brings distances back to layer units, exactly for an even size.
    // For an uneven one only the edge stays exact: with a size of (2, 1), the point (1.2, 0) gives
    // 0.1 though it lies 0.2 outside.
    return [&layer, shorterSide](Vector2 point) { return ToUnitShape(layer, point / layer.size) * shorterSide; };
}

float SpriteShapes::Fade(const SpriteLayer& layer, Vector2 point) {
    if (layer.shape != SpriteShape::Blob && layer.shape != SpriteShape::Rays)
        return 1;
    // Full at the centre, half way out 0.5 and clear from the edge on, stretched along with the
    // size.
    return 1 - glm::smoothstep(0.0f, Half, glm::length(point / layer.size));
}
