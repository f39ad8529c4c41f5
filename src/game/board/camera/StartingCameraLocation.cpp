#include "game/board/camera/StartingCameraLocation.h"

#include "core/reflection/Describe.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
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

const SceneObject* StartingCameraLocation::PlayersView() {
    // The player's own camera, not whichever view is showing: while a voyage or a cut-scene has the screen, the
    // rendering camera looks from that scene's view, and its distance is no zoom of the player's.
    if (CameraManager::instance && CameraManager::instance->movableCamera)
        return &CameraManager::instance->movableCamera->Owner();
    const Camera* camera = Camera::Main();
    return camera ? &camera->Owner() : nullptr;
}

void StartingCameraLocation::RememberDistance() {
    const SceneObject* view = PlayersView();
    if (!view || !HasState())
        return;

    const float distance = view->Position().y / -view->Forward().y;
    if (!IsDistance(distance) || std::abs(InternalState().currentZoomLevel - distance) <= SmallestSavedChange)
        return;
    InternalState().currentZoomLevel = distance;
    NotifyStateChanged();
}
