#include "engine/render/WorldText.h"

#include "core/reflection/Describe.h"
#include "engine/render/QuadList.h"
#include "engine/text/TextStyle.h"

DESCRIBE(WorldText)
    .Field("text", &WorldText::text)
    .Field("style", &WorldText::style)
    .Field("color", &WorldText::color)
    .Field("facing", &WorldText::facing)
    .Field("align", &WorldText::align)
    .Field("fontSize", &WorldText::fontSize)
    .Field("size", &WorldText::size);

Bounds WorldText::WorldBounds() const {
    return BoundsOf(Box(1), facing);
}

void WorldText::Draw(QuadList& list, const CameraView& view) const {
    const float pixels = fontSize * PixelsPerUnit;
    _layout.Set(text, {.style = style, .fontSize = pixels, .minFontSize = pixels / 2, .align = align});
    list.SetTransform(PixelsToWorld(facing, size.y, view));
    _layout.Draw(list, Box(PixelsPerUnit), color * MaterialIn(0).color);
}

Rect WorldText::Box(float unit) const {
    const Vector2 anchor(0.5f, facing == Facing::Standing ? 0 : 0.5f);
    return Rect::FromMinMax(-anchor * size * unit, (1.0f - anchor) * size * unit);
}
