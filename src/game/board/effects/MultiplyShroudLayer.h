#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

class Camera;

/// Multiplies its camera's picture by a mask that a second camera draws.
class MultiplyShroudLayer : public Component {
public:
    /// The camera that draws the mask.
    Ref<Camera> shroudCamera;
    /// How strongly the mask darkens, from 0 for not at all to 1 for fully.
    float intensity = 1;
    /// The shader that lays the mask over the picture.
    Shader overlayShader = Shader::MultiplyMask;

protected:
    void OnStart() override;
    void OnLateUpdate() override { _overlayMaterial.blend = intensity; }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Material _overlayMaterial;
    std::unique_ptr<RenderTexture> _shroudMaskTexture;
};
