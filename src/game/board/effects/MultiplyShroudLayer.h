#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

class Camera;

/// Multiplies its camera's picture by a mask that a second camera draws.
class MultiplyShroudLayer : public Component {
public:
    Ref<Camera> shroudCamera;
    float intensity = 1;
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
