#pragma once

#include "core/maths/Vectors.h"
#include "engine/content/Asset.h"

/// A picture that a camera draws into. Code makes one with `std::make_unique`; dropping it frees the picture.
class RenderTexture : public Asset {
public:
    RenderTexture() = default;
    explicit RenderTexture(Vector2Int size) : _size(size) {}

    Vector2Int Size() const { return _size; }
    /// For `QuadList::AddTexture`. It is 0 until a camera has drawn into it.
    unsigned TextureName() const { return _textureName; }

private:
    friend Description<RenderTexture>;
    friend class FrameRenderer;

    /// Width and height of the picture, in pixels.
    Vector2Int _size{256, 256};
    unsigned _textureName = 0;
};
