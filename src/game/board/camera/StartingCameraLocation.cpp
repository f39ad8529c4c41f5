#include "game/board/camera/StartingCameraLocation.h"

#include "core/reflection/Describe.h"
#include "engine/camera/Camera.h"
#include "game/board/camera/CameraManager.h"

DESCRIBE_SAVED(StartingCameraLocationState).Field("currentZoomLevel", &StartingCameraLocationState::currentZoomLevel);

DESCRIBE(StartingCameraLocation).Field("desiredDistance", &StartingCameraLocation::desiredDistance);

namespace {

constexpr float SmallestSavedChange = 1;
/// A camera that looks level meets the ground far beyond any board, and one that looks up meets it behind itself.
/// Neither is a zoom worth starting from.
constexpr float FarthestGroundPoint = 1000;

bool IsDistance(float distance) {
    return distance > 0 && distance < FarthestGroundPoint;
}

} // namespace

void StartingCameraLocation::LoadDefaultState() {
    PersistedMaybeItemComponent::LoadDefaultState();
    InternalState().currentZoomLevel = desiredDistance;
}

void StartingCameraLocation::LoadState(const Value& loadedState) {
    PersistedMaybeItemComponent::LoadState(loadedState);
    if (IsDistance(InternalState().currentZoomLevel))
        desiredDistance = InternalState().currentZoomLevel;
}

void StartingCameraLocation::OnUpdate() {
    if (!_doMove) {
        RememberDistance();
    } else if (CameraManager::instance) {
        CameraManager::instance->MoveCameraToLocation(Owner().Position(), 0, desiredDistance);
        _doMove = false;
    }
}

void StartingCameraLocation::RememberDistance() {
    const Camera* camera = Camera::Main();
    if (!camera || !HasState())
        return;

    const float distance = camera->Owner().Position().y / -camera->Owner().Forward().y;
    if (!IsDistance(distance) || std::abs(InternalState().currentZoomLevel - distance) <= SmallestSavedChange)
        return;
    InternalState().currentZoomLevel = distance;
    NotifyStateChanged();
}
