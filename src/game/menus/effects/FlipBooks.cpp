/*
 * Plays flip-book animations in two ways. ImageAnimation counts updates and swaps whole sprites on
 * an image, so its pace follows the frame rate. TextureSheetAnimationScript works out the tile
 * from the time since its creation and moves the quad's texture window there, so a slow frame
 * skips tiles instead of delaying them.
 */
#include "game/menus/effects/FlipBooks.h"

#include "core/reflection/Describe.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Image.h"

DESCRIBE(ImageAnimation)
    .Field("sprites", &ImageAnimation::sprites)
    .Field("spritePerFrame", &ImageAnimation::spritePerFrame)
    .Field("loop", &ImageAnimation::loop)
    .Field("destroyOnEnd", &ImageAnimation::destroyOnEnd)
    .Field("image", &ImageAnimation::image, FieldFlags::Required);

DESCRIBE(RenderQuadScript)
    .Field("MeshFilter", &RenderQuadScript::MeshFilter)
    .Field("MeshRenderer", &RenderQuadScript::MeshRenderer, FieldFlags::Required);

DESCRIBE(TextureSheetAnimationScript)
    .Field("RenderQuad", &TextureSheetAnimationScript::RenderQuad)
    .Field("tilesX", &TextureSheetAnimationScript::tilesX)
    .Field("tilesY", &TextureSheetAnimationScript::tilesY)
    .Field("framesCount", &TextureSheetAnimationScript::framesCount)
    .Field("fps", &TextureSheetAnimationScript::fps);

// The first sprite is set only after spritePerFrame updates, the sixth by default; until then the
// image keeps what it had. Without loop, _index stays at the end of the list and the first check
// stops all further work, as it does for an empty list.
void ImageAnimation::OnUpdate() {
    if (_index >= sprites.size() || ++_frame < spritePerFrame)
        return;
    _frame = 0;
    image->sprite = sprites[_index++];
    if (_index < sprites.size())
        return;
    if (loop)
        _index = 0;
    if (destroyOnEnd)
        Destroy(Owner());
}

void TextureSheetAnimationScript::OnCreated() {
    _playStartTime = Time::Now();
}

void TextureSheetAnimationScript::OnUpdate() {
    // At 10 tiles a second with 8 frames, 2.5 seconds give 25 % 8 = tile 1. The check on
    // framesCount also keeps the remainder from dividing by zero.
    if (RenderQuad && framesCount > 1)
        SetFrame(static_cast<int>((Time::Now() - _playStartTime) * fps) % framesCount);
}

void TextureSheetAnimationScript::SetTextureSheetData(int columns, int rows, int frames, float rate) {
    tilesX = columns;
    tilesY = rows;
    framesCount = frames;
    fps = rate;
    SetFrame(0);
}

// Rows count from the top but texture coordinates from the bottom, so the row is turned over. On a
// sheet of 4 by 2, frame 5 is column 1 of the lower row, with its origin at (0.25, 0). RenderQuad
// must be set.
void TextureSheetAnimationScript::SetFrame(int frame) {
    if (frame == _currentFrame || tilesX < 1 || tilesY < 1)
        return;
    const Vector2 size = 1.0f / Vector2(tilesX, tilesY);
    const Vector2 origin = size * Vector2(frame % tilesX, tilesY - 1 - frame / tilesX);
    RenderQuad->MeshRenderer->uvRect = {origin.x, origin.y, size.x, size.y};
    _currentFrame = frame;
}
