#include "engine/render/QuadList.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/text/Font.h"

DESCRIBE_ENUM(QuadFill::Kind, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

namespace {

using FillKind = QuadFill::Kind;

constexpr float MostTilesAcross = 64;

Rect Fitted(const Rect& rect, float aspect) {
    const float width = std::min(rect.width, rect.height * aspect);
    const float height = width / aspect;
    return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

bool ShowsNothing(const QuadFill& fill) {
    return fill.kind != FillKind::None && !(std::isfinite(fill.amount) && fill.amount > 0);
}

Vector4 CornerRadii(const Rect& rect, const PanelStyle& style) {
    return glm::clamp(style.corners * style.radius, 0.0f, std::min(rect.width, rect.height) / 2);
}

/// Shortens a bar so that its moving end stays round. Only a bar shorter than its two corners is left to be cut.
void ShortenBar(Rect& rect, QuadFill& fill, float radius) {
    const bool horizontal = fill.kind == FillKind::FromLeft || fill.kind == FillKind::FromRight;
    if (!horizontal && fill.kind != FillKind::FromBottom && fill.kind != FillKind::FromTop)
        return;
    float& length = horizontal ? rect.width : rect.height;
    const float filled = length * std::min(fill.amount, 1.0f);
    const float kept = std::max(filled, std::min({2 * radius, rect.width, rect.height}));
    if (fill.kind == FillKind::FromRight || fill.kind == FillKind::FromTop)
        (horizontal ? rect.x : rect.y) += length - kept;
    length = kept;
    fill.amount = filled / kept;
}

enum class Overlap { None, Some, All };

Overlap OverlapOf(const Quad& quad, const QuadClip& clip) {
    const float reachX = std::abs(quad.axisX.x) * quad.halfSize.x + std::abs(quad.axisY.x) * quad.halfSize.y;
    const float reachY = std::abs(quad.axisX.y) * quad.halfSize.x + std::abs(quad.axisY.y) * quad.halfSize.y;
    const float roomX = clip.rect.width / 2 - std::abs(quad.origin.x - clip.rect.x - clip.rect.width / 2);
    const float roomY = clip.rect.height / 2 - std::abs(quad.origin.y - clip.rect.y - clip.rect.height / 2);
    if (clip.rect.IsEmpty() || roomX <= -reachX || roomY <= -reachY)
        return Overlap::None;
    return std::min(roomX - reachX, roomY - reachY) >= clip.radius ? Overlap::All : Overlap::Some;
}

} // namespace

void QuadList::Clear() {
    _quads.clear();
    _batches.clear();
    _clips.clear();
    _transform = Matrix4(1);
    _opacity = 1;
}

void QuadList::PushClip(const Rect& rect, float radius) {
    const Rect inner = _clips.empty() ? rect : rect.Intersection(_clips.back().rect);
    _clips.push_back({inner, std::min({radius, inner.width / 2, inner.height / 2})});
}

void QuadList::PopClip() {
    if (!_clips.empty())
        _clips.pop_back();
}

void QuadList::AddRect(const Rect& rect, Color color, QuadFill fill) {
    AddPanel(rect, {}, color, fill);
}

void QuadList::AddPanel(const Rect& rect, const PanelStyle& style, Color tint, QuadFill fill) {
    if (ShowsNothing(fill) || !(rect.width > 0 && rect.height > 0))
        return;
    Rect shown = rect;
    ShortenBar(shown, fill, style.radius);
    if (style.shadowColor.a > 0)
        AddShadow(shown, style, tint.a);

    const bool plain = style.radius <= 0 && style.border <= 0 && style.lip <= 0 && style.gloss <= 0;
    const bool upright = _transform[0].y == 0 && _transform[1].x == 0;
    Quad* quad = Add(plain && upright ? QuadKind::Solid : QuadKind::Panel, 0, shown, tint, fill);
    if (!quad)
        return;
    quad->borderColor = quad->color * style.borderColor;
    quad->bottomColor = quad->color * style.bottomColor.value_or(style.color);
    quad->color = quad->color * style.color;
    quad->shape = CornerRadii(shown, style);
    quad->parameters = {style.border, style.lip, style.lipShade, style.gloss};
}

void QuadList::AddShadow(const Rect& rect, const PanelStyle& style, float opacity) {
    const Rect moved{rect.x + style.shadowOffset.x, rect.y + style.shadowOffset.y, rect.width, rect.height};
    const Color color = style.shadowColor.WithAlpha(style.shadowColor.a * opacity);
    if (Quad* quad = Add(QuadKind::Shadow, 0, moved.Expanded(style.shadowBlur), color)) {
        quad->shape = CornerRadii(rect, style) + style.shadowBlur;
        quad->parameters.x = style.shadowBlur;
    }
}

void QuadList::AddSprite(const Rect& rect, const Sprite& sprite, Color tint, const SpriteOptions& options) {
    if (sprite.panel)
        AddPanel(rect, *sprite.panel, tint, options.fill);
    else
        AddImage(options.preserveAspect ? Fitted(rect, sprite.aspect) : rect, sprite.Region(), tint, options);
}

void QuadList::AddTiledSprite(const Rect& rect, const Sprite& sprite, const Rect& uv, Color tint) {
    const Vector2 span = uv.Size();
    const Vector2 start = glm::fract(uv.Min());
    const Vector2 end = start + span;
    if (sprite.panel || !(span.x > 0 && span.y > 0 && end.x < MostTilesAcross && end.y < MostTilesAcross))
        return AddSprite(rect, sprite, tint, {.preserveAspect = false});

    const AtlasRegion& region = sprite.Region();
    const Vector2 tileSize = rect.Size() / span;
    for (Vector2 tile(0, 0); tile.y < end.y; ++tile.y) {
        for (tile.x = 0; tile.x < end.x; ++tile.x) {
            const Vector2 from = glm::max(tile, start);
            const Vector2 to = glm::min(tile + 1.0f, end);
            const Vector2 corner = rect.Min() + (from - start) * tileSize;
            const Vector2 size = (to - from) * tileSize;
            if (Quad* quad = Add(QuadKind::Image, region.page, {corner.x, corner.y, size.x, size.y}, tint))
                quad->shape = region.Window(from - tile, to - tile);
        }
    }
}

void QuadList::AddTexture(const Rect& rect, unsigned texture, const Rect& uv, Color tint) {
    if (Quad* quad = Add(QuadKind::Texture, texture, rect, tint))
        quad->shape = {uv.x, uv.y, uv.XMax(), uv.YMax()};
}

void QuadList::AddImage(const Rect& rect, const AtlasRegion& region, Color tint, const SpriteOptions& options) {
    if (Quad* quad = Add(QuadKind::Image, region.page, rect, tint, options.fill)) {
        quad->shape = region.uv;
        quad->parameters = {options.greyscale, options.silhouette, options.additive, 0};
    }
}

void QuadList::AddGlyph(const Rect& rect, const AtlasRegion& region, const GlyphInk& ink) {
    // The far reaches of the field are left out unless the ink spreads there: they are most of its area.
    constexpr float SmoothingRoom = 0.06f;
    constexpr float FurthestInk = Font::FieldReach - SmoothingRoom;
    const float dilation = std::min(ink.dilation, FurthestInk);
    const float softness = std::min(ink.softness, FurthestInk - dilation);
    const float em = rect.width / region.width * Font::FieldPixelsPerEm;
    const float trim = std::min(FurthestInk - dilation - softness, FurthestInk) * em;

    Rect shown = rect.Expanded(-trim);
    shown.x += ink.slant * rect.height / 2;
    Quad* quad = Add(QuadKind::Glyph, region.page, shown, ink.color);
    if (!quad)
        return;
    if (ink.slant != 0)
        quad->axisY += quad->axisX * ink.slant;
    const Vector2 inset(trim / rect.width, trim / rect.height);
    quad->shape = region.Window(inset, {1 - inset.x, 1 - inset.y});
    quad->parameters = {dilation * em, softness * em, 2 * Font::FieldReach * em, 0};
}

Quad* QuadList::Add(QuadKind kind, unsigned texture, const Rect& rect, Color color, QuadFill fill) {
    color.a *= _opacity;
    if (!(color.a > 0 && rect.width > 0 && rect.height > 0) || ShowsNothing(fill))
        return nullptr;

    Quad quad{};
    quad.axisX = _transform[0];
    quad.axisY = _transform[1];
    quad.halfSize = {rect.width / 2, rect.height / 2};
    quad.origin =
        Vector3(_transform[3]) + quad.axisX * (rect.x + quad.halfSize.x) + quad.axisY * (rect.y + quad.halfSize.y);
    quad.color = color;
    quad.fill = {float(fill.kind), fill.amount};

    const Overlap overlap = _clips.empty() ? Overlap::All : OverlapOf(quad, _clips.back());
    if (overlap == Overlap::None)
        return nullptr;

    QuadBatch batch{kind, texture, fill.kind != FillKind::None && fill.amount < 1, std::nullopt, _quads.size()};
    if (overlap == Overlap::Some)
        batch.clip = _clips.back();
    if (_batches.empty() || !_batches.back().DrawsLike(batch))
        _batches.push_back(batch);
    ++_batches.back().count;
    return &_quads.emplace_back(quad);
}
