/*
 * Each late update counts the glide's time down, then `Follow` looks up the live virtual camera
 * and sets the object's pose and the camera's lens from it. When another one has gone live,
 * `BeginBlend` first stores where the glide starts. With none live, the camera stays as it is.
 */
#include "engine/camera/CameraBrain.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Time.h"

DESCRIBE(CameraBrain).Field("blendSeconds", &CameraBrain::blendSeconds);

void CameraBrain::OnCreated() {
    _camera = RequireComponent<Camera>();
}

void CameraBrain::OnStart() {
    Follow();
}

void CameraBrain::OnLateUpdate() {
    // Unscaled, so that a tutorial which stops time can still show another view.
    _blendTimeLeft = std::max(0.0f, _blendTimeLeft - Time::UnscaledDeltaTime());
    Follow();
}

int CameraBrain::UpdateOrder() const {
    return std::numeric_limits<int>::min();
}

void CameraBrain::BeginBlend(VirtualCamera& next) {
    // A camera that no longer exists belonged to another level, and there is nothing to glide from.
    _blendTimeLeft = _followed ? blendSeconds : 0;
    _followed = next;
    // Starts from the current pose, not the last virtual camera's, so a change in mid-glide goes
    // on without a jump.
    _fromPosition = Owner().Position();
    _fromRotation = Owner().Rotation();
    _fromLens = _camera->lens;
}

void CameraBrain::Follow() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live)
        return;
    if (_followed != live)
        BeginBlend(*live);

    const SceneObject& pose = live->Owner();
    if (!IsBlending()) {
        Owner().SetPosition(pose.Position());
        Owner().SetRotation(pose.Rotation());
        _camera->lens = live->lens;
        return;
    }
    // With `blendSeconds` 2 and 0.5 left, 0.75 goes into the smoothing. The live pose is read anew
    // each time, so it may move during the glide.
    const float t = Maths::SmoothStep(0, 1, 1 - _blendTimeLeft / blendSeconds);
    Owner().SetPosition(Maths::Lerp(_fromPosition, pose.Position(), t));
    Owner().SetRotation(Maths::Slerp(_fromRotation, pose.Rotation(), t));
    _camera->lens = Lens::Blend(_fromLens, live->lens, t);
}
