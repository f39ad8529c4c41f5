/*
 * Places a sprite by one pivoted rectangle, measured in world units for the bounds and in pixels
 * for drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include "core/reflection/Describe.h"
#include "engine/render/QuadList.h"
#include "engine/render/Sprite.h"

DESCRIBE(SpriteRenderer)
    .Field("sprite", &SpriteRenderer::sprite)
    .Field("facing", &SpriteRenderer::facing)
    .Field("size", &SpriteRenderer::size)
    .Field("color", &SpriteRenderer::color)
    .Field("pivot", &SpriteRenderer::pivot);

Bounds SpriteRenderer::WorldBounds() const {
    return BoundsOf(PivotedRect(size, pivot, facing, 1), facing);
}

void SpriteRenderer::Draw(QuadList& list, const CameraView& view) const {
    if (!sprite)
        return;
    const Material& material = MaterialIn(0);
    // The rectangle below is in pixels, so this transform has to bring it back to world units.
    list.SetTransform(PixelsToWorld(facing, size.y, view));
    // A material saturation of 0.25 becomes a greyscale of 0.75.
    list.AddSprite(PivotedRect(size, pivot, facing, PixelsPerUnit), *sprite, color * material.color,
                   {.greyscale = 1 - material.saturation});
}
