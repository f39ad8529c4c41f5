/*
 * Films a live object with its own camera into a texture that an interface image displays. After
 * layout, OnPostLayout decides whether the node is on screen, switches the camera to match, and
 * makes a new texture when the wanted size has changed. SetDisplayedObject swaps the object under
 * the root and gives it the root's layer.
 */
#include "game/board/showcase/ShowcaseNode.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/camera/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

DESCRIBE(ShowcaseNode)
    .Field("defaultTexture", &ShowcaseNode::defaultTexture)
    .Field("image", &ShowcaseNode::image, FieldFlags::Required)
    .Field("showcaseCamera", &ShowcaseNode::showcaseCamera, FieldFlags::Required)
    .Field("showcaseRoot", &ShowcaseNode::showcaseRoot, FieldFlags::Required)
    .Field("resolutionScaleFactor", &ShowcaseNode::resolutionScaleFactor)
    .Property("OnScreen", &ShowcaseNode::OnScreen);

namespace {

/// Brings the middle of a model one unit tall in front of the camera.
constexpr Vector3 FootPosition{0, -0.5f, 0};

} // namespace

void ShowcaseNode::OnCreated() {
    // The camera stays off until a layout pass has found the node on screen.
    showcaseCamera->SetEnabled(false);
}

void ShowcaseNode::OnStart() {
    const std::vector<Canvas*> canvases = Owner().GetComponentsInParent<Canvas>();
    _canvas = canvases.empty() ? nullptr : canvases.back();
}

void ShowcaseNode::OnPostLayout() {
    const Vector2Int size = DesiredRenderTextureSize();
    _onScreen =
        _canvas && size.x > 0 && size.y > 0 && RectTransform::Of(Owner()).ScreenRect().Overlaps(_canvas->PixelRect());
    showcaseCamera->SetEnabled(_onScreen);
    CancelInterfaceScale();
    // Off screen, a size change is let pass; the texture is remade at the first layout that finds
    // the node visible again.
    if (_onScreen && (!_renderTexture || _renderTexture->Size() != size))
        UpdateRenderTexture();
}

void ShowcaseNode::CancelInterfaceScale() {
    const SceneObject* parent = showcaseRoot->Parent();
    // A parent world scale of 0.5 gives a local scale of 2, so the root ends at world scale 1. A
    // missing parent or a zero scale would mean dividing by zero, and leaves the root as it was.
    if (const float scale = parent ? parent->WorldScale().x : 0; scale > 0)
        showcaseRoot->SetLocalScale(Vector3(1 / scale));
}

Vector2Int ShowcaseNode::DesiredRenderTextureSize() const {
    const Vector2 size = RectTransform::Of(Owner()).Size() * resolutionScaleFactor;
    return {Maths::RoundToInt(size.x), Maths::RoundToInt(size.y)};
}

void ShowcaseNode::UpdateRenderTexture() {
    _renderTexture = std::make_unique<::RenderTexture>(DesiredRenderTextureSize());
    // Camera and image hold plain pointers to the texture this node owns, so both must be
    // repointed whenever it is replaced.
    showcaseCamera->target = _renderTexture.get();
    image->texture = _renderTexture.get();
}

void ShowcaseNode::SetDisplayedObject(SceneObject& newObject) {
    // The old children go before the new object is attached, or this loop would destroy it too.
    for (SceneObject* child : showcaseRoot->Children())
        Destroy(child);

    newObject.SetParent(showcaseRoot.Get(), SceneObject::Keep::Local);
    newObject.SetLocalPosition(FootPosition);
    newObject.SetLocalRotation(NoRotation);
    SetLayerRecursively(newObject);
}

void ShowcaseNode::SetLayerRecursively(SceneObject& object) const {
    object.SetLayerRecursively(showcaseRoot->GetLayer());
}
