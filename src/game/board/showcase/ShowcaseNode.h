#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

class Camera;
class Canvas;
class RawImage;
class Sprite;

/// Shows a live object in a window, through a camera and a texture of its own.
class ShowcaseNode : public Component {
public:
    /// Takes the place of whatever was on show.
    void SetDisplayedObject(SceneObject& newObject);
    void SetLayerRecursively(SceneObject& object) const;
    void UpdateRenderTexture();
    Vector2Int DesiredRenderTextureSize() const;

    ::RenderTexture* RenderTexture() const { return _renderTexture.get(); }
    /// It has a size and lies at least partly on the screen; its camera renders only then.
    bool OnScreen() const { return _onScreen; }

    /// A still picture of what it shows, for designers.
    Sprite* defaultTexture = nullptr;
    /// Shows what the camera sees.
    Ref<RawImage> image;
    /// The camera that films what is on show.
    Ref<Camera> showcaseCamera;
    /// What is on show is put under this, and takes its layer.
    Ref<SceneObject> showcaseRoot;
    /// Texture pixels to a canvas unit.
    float resolutionScaleFactor = 1;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnPostLayout() override;
    void OnDestroyed() override { _renderTexture.reset(); }

private:
    void CancelInterfaceScale();

    std::unique_ptr<::RenderTexture> _renderTexture;
    Ref<Canvas> _canvas;
    bool _onScreen = false;
};
