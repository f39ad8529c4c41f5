#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Keeps its camera's lens the same as that of the camera on its parent.
class LockCameraParamsToParent : public Component {
protected:
    void OnStart() override;
    void OnPostLayout() override;

private:
    Ref<Camera> _parentCamera;
    Ref<Camera> _thisCamera;
};

/// Keeps its object a fixed distance from where it was placed, towards the camera.
class CameraFacingOffset : public Component {
public:
    /// The main camera if empty.
    Ref<Camera> CameraTarget;
    /// How far it moves along its own forward direction from where it was placed, in world units.
    float ZOffset = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<SceneObject> _pivot;
};

/// Turns its object to face each camera as that camera draws.
class BillBoard : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Face(Camera& camera);
};
