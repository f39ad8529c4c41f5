/*
 * Darkens a camera's picture by having a second camera draw into a texture that an image effect
 * uses as its mask. The mask is sized to the screen once, at start.
 */
#include "game/board/effects/MultiplyShroudLayer.h"

#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "engine/camera/Camera.h"

DESCRIBE(MultiplyShroudLayer)
    .Field("shroudCamera", &MultiplyShroudLayer::shroudCamera, FieldFlags::Required)
    .Field("intensity", &MultiplyShroudLayer::intensity)
    .Field("overlayShader", &MultiplyShroudLayer::overlayShader);

void MultiplyShroudLayer::OnStart() {
    _shroudMaskTexture = std::make_unique<RenderTexture>(Vector2Int(Screen::Width(), Screen::Height()));
    shroudCamera->target = _shroudMaskTexture.get();
    _overlayMaterial.mask = _shroudMaskTexture.get();
}

void MultiplyShroudLayer::OnEnabled() {
    _overlayMaterial.shader = overlayShader;
    RequireComponent<Camera>().imageEffect = &_overlayMaterial;
}

// The camera holds a pointer to this component's own material, so it must let go. The camera
// itself may already be gone.
void MultiplyShroudLayer::OnDisabled() {
    if (auto* camera = GetComponent<Camera>())
        camera->imageEffect = nullptr;
}
