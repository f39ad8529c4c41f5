/*
 * Turns the fields of the two image widgets into quads when they are drawn. `Image` tries a panel,
 * then a sprite, then a plain rectangle; `RawImage` tries a texture, then a sprite. The first that
 * applies is the only one added.
 */
#include "engine/ui/widgets/Image.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

DESCRIBE(Image)
    .Field("sprite", &Image::sprite)
    .Field("panel", &Image::panel)
    .Field("preserveAspect", &Image::preserveAspect)
    .Field("fill", &Image::fill)
    .Field("fillAmount", &Image::fillAmount)
    .Field("greyscale", &Image::greyscale)
    .Field("silhouette", &Image::silhouette);

DESCRIBE(RawImage)
    .Field("texture", &RawImage::texture)
    .Field("sprite", &RawImage::sprite)
    .Field("uvRect", &RawImage::uvRect);

namespace {

/// How far a greyed panel fades towards white, so that it recedes.
constexpr float GreyPallor = 0.4f;

// Pure red has a luminance of 0.3, which the fade lifts to 0.58. Alpha is kept.
Color Greyed(Color color) {
    const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float grey = Maths::Lerp(luminance, 1, GreyPallor);
    return {grey, grey, grey, color.a};
}

PanelStyle Greyed(PanelStyle style) {
    // Has to come before `color` is greyed, or a missing bottom colour would be greyed twice.
    style.bottomColor = Greyed(style.bottomColor.value_or(style.color));
    style.color = Greyed(style.color);
    style.borderColor = Greyed(style.borderColor);
    return style;
}

} // namespace

// Once a sprite is set, the image's own `panel` is ignored, even if the sprite has none.
const std::optional<PanelStyle>& Image::ShownPanel() const {
    return sprite ? sprite->panel : panel;
}

// With neither panel nor sprite, an image left white draws nothing, whatever its alpha.
void Image::Draw(QuadList& list, const DrawState& state) const {
    const Rect rect = Transform().LocalRect();
    const Color tint = color * state.tint;
    const QuadFill shown{fill, IsFilled() ? fillAmount : 1};
    const bool grey = greyscale || state.greyed;

    if (const std::optional<PanelStyle>& style = ShownPanel())
        list.AddPanel(rect, grey ? Greyed(*style) : *style, tint, shown);
    else if (sprite)
        list.AddSprite(rect, *sprite, tint, {shown, preserveAspect, grey ? 1.0f : 0.0f, silhouette ? 1.0f : 0.0f});
    else if (color.WithAlpha(1) != Color::White)
        list.AddRect(rect, tint, shown);
}

void RawImage::Draw(QuadList& list, const DrawState& state) const {
    // A texture whose name is 0 counts as absent, so the sprite is shown in its place.
    if (texture && texture->TextureName() != 0)
        list.AddTexture(Transform().LocalRect(), texture->TextureName(), uvRect, color * state.tint);
    else if (sprite)
        list.AddTiledSprite(Transform().LocalRect(), *sprite, uvRect, color * state.tint);
}
