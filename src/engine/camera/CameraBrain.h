#pragma once

#include "engine/camera/CameraView.h"
#include "engine/scene/Component.h"

class Camera;
class VirtualCamera;

/// Makes the camera on its object follow the live virtual camera, gliding over when another one goes live.
/// It moves before every other late update, so those see the camera where it will draw from.
class CameraBrain : public Component {
public:
    bool IsBlending() const { return _blendTimeLeft > 0; }

    /// Seconds the glide from one live virtual camera to the next takes; 0 cuts at once.
    float blendSeconds = 1;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnLateUpdate() override;
    int UpdateOrder() const override;

private:
    void BeginBlend(VirtualCamera& next);
    void Follow();

    Ref<Camera> _camera;
    Ref<VirtualCamera> _followed;
    float _blendTimeLeft = 0;
    Vector3 _fromPosition{};
    Quaternion _fromRotation = NoRotation;
    Lens _fromLens;
};
