#pragma once

#include "engine/scene/Component.h"

class Image;
class Mesh;
class MeshRenderer;
class Sprite;

/// Shows sprites one after another on an image.
class ImageAnimation : public Component {
public:
    std::vector<Sprite*> sprites;
    /// The number of frames for which each sprite stays.
    int spritePerFrame = 6;
    bool loop = true;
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
    Mesh* MeshFilter = nullptr;
    Ref<::MeshRenderer> MeshRenderer;
};

/// Plays the tiles of a texture on a quad, row by row from the top left.
class TextureSheetAnimationScript : public Component {
public:
    void SetTextureSheetData(int columns, int rows, int frames, float rate);
    void SetFrame(int frame);

    Ref<RenderQuadScript> RenderQuad;
    int tilesX = 1;
    int tilesY = 1;
    int framesCount = 0;
    float fps = 0;

private:
    void OnCreated() override;
    void OnUpdate() override;

    int _currentFrame = -1;
    float _playStartTime = 0;
};
