/*
 * Three ways for an object to follow a camera: copying the parent camera's lens after layout,
 * swinging on a pivot that looks at the camera, and taking the rotation of each camera as it
 * renders.
 */
#include "game/board/camera/CameraFollowers.h"

#include "core/reflection/Describe.h"
#include "engine/camera/Camera.h"

DESCRIBE(LockCameraParamsToParent);

DESCRIBE(CameraFacingOffset)
    .Field("CameraTarget", &CameraFacingOffset::CameraTarget)
    .Field("ZOffset", &CameraFacingOffset::ZOffset);

DESCRIBE(BillBoard);

void LockCameraParamsToParent::OnStart() {
    _thisCamera = RequireComponent<Camera>();
    _parentCamera = Ref(Owner().Parent())->RequireComponent<Camera>();
}

void LockCameraParamsToParent::OnPostLayout() {
    _thisCamera->lens = _parentCamera->lens;
}

// The pivot takes over the object's place and rotation before the object becomes its child and
// moves out by ZOffset. Turning the pivot in OnUpdate then swings the object round its first
// position.
void CameraFacingOffset::OnStart() {
    _pivot = SceneObject::Create("LookAtPivot", Owner().Parent());
    _pivot->SetPosition(Owner().Position());
    _pivot->SetRotation(Owner().Rotation());
    Owner().SetParent(_pivot.Get());
    Owner().SetPosition(Owner().Position() + Owner().Forward() * ZOffset);
}

void CameraFacingOffset::OnUpdate() {
    if (!CameraTarget)
        CameraTarget = Camera::Main();
    if (CameraTarget)
        _pivot->LookAt(CameraTarget->Owner().Position());
}

void BillBoard::OnEnabled() {
    if (Camera* camera = Camera::Main())
        Face(*camera);
    Camera::BeginRendering.Subscribe(this, &BillBoard::Face);
}

void BillBoard::OnDisabled() {
    Camera::BeginRendering.Unsubscribe(this);
}

void BillBoard::Face(Camera& camera) {
    Owner().SetRotation(camera.Owner().Rotation());
}
