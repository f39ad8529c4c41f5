/*
 * Lays text out in a box measured in pixels and lets a transform bring it back to world size; the
 * bounds use the same box in world units.
 */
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

namespace {

/// The text is centred on its object.
constexpr Vector2 Centre{0.5f, 0.5f};

} // namespace

Bounds WorldText::WorldBounds() const {
    return BoundsOf(PivotedRect(size, Centre, facing, 1), facing);
}

void WorldText::Draw(QuadList& list, const CameraView& view) const {
    // If a unit had 100 pixels, a font size of 0.3 would be laid out at 30 and could shrink to 15.
    const float pixels = fontSize * PixelsPerUnit;
    // The current fields are passed at each draw, so nothing has to tell the layout of a change.
    _layout.Set(text, {.style = style, .fontSize = pixels, .minFontSize = pixels / 2, .align = align});
    list.SetTransform(PixelsToWorld(facing, size.y, view));
    _layout.Draw(list, PivotedRect(size, Centre, facing, PixelsPerUnit), color * MaterialIn(0).color);
}
