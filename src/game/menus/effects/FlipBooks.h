#pragma once

#include "engine/scene/Component.h"

class Image;
class Mesh;
class MeshRenderer;
class Sprite;

/// Shows sprites one after another on an image.
class ImageAnimation : public Component {
public:
    /// The pictures shown in turn, in order.
    std::vector<Sprite*> sprites;
    /// The number of frames for which each sprite stays.
    int spritePerFrame = 6;
    /// Starts again from the first picture after the last; off, it stays on the last.
    bool loop = true;
    /// Destroys its object after the last picture.
    bool destroyOnEnd = false;
    Ref<Image> image;

private:
    void OnUpdate() override;

    size_t _index = 0;
    int _frame = 0;
};

/// The quad on which a texture sheet plays.
class RenderQuadScript : public Component {
public:
    /// Unused by the quad; kept so that older content loads.
    Mesh* MeshFilter = nullptr;
    Ref<::MeshRenderer> MeshRenderer;
};

/// Plays the tiles of a texture on a quad, row by row from the top left.
class TextureSheetAnimationScript : public Component {
public:
    void SetTextureSheetData(int columns, int rows, int frames, float rate);
    void SetFrame(int frame);

    /// The quad on which the sheet plays; none plays nothing.
    Ref<RenderQuadScript> RenderQuad;
    /// Columns of tiles in the texture.
    int tilesX = 1;
    /// Rows of tiles in the texture.
    int tilesY = 1;
    /// How many tiles are played, in order; 1 or fewer shows only the first.
    int framesCount = 0;
    /// Tiles a second.
    float fps = 0;

private:
    void OnCreated() override;
    void OnUpdate() override;

    int _currentFrame = -1;
    float _playStartTime = 0;
};
