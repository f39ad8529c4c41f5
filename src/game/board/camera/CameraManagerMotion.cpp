/*
 * Moves the player's camera by pan, pinch, wheel, glide, jump and shake, by setting the position
 * of movableCamera. The pan step refreshes the touch state first; then it scrolls at the screen's
 * edge during a drag, keeps a point of the ground under the finger, or lets the last pan run out.
 * A glide holds the lock that stops the player's pan and zoom. The orthographic size is derived
 * from the height, so code that changes the height has to update the size too.
 */
#include "game/board/camera/CameraManager.h"

#include "core/containers/Ranges.h"
#include "core/maths/Maths.h"
#include "engine/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "platform/Random.h"

#include <algorithm>

namespace {

/// On the ground, in world units.
constexpr float PanStartDistance = 0.05f;
/// In world units a frame.
constexpr float SlowestInertia = 0.05f;
constexpr float OrthoSizePerHeight = 0.5f;
constexpr int LivePriority = 10;
constexpr float ShakeEndSeconds = 0.01f;

bool DidFingerLand() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

/// -1 within `band` of the low edge, 1 within it of the high one.
float EdgeDirection(float position, float length, float band) {
    if (position < band)
        return -1;
    return position > length - band ? 1 : 0;
}

} // namespace

// Pan

void CameraManager::RefreshTouchValues() {
    const std::span<const Touch> touches = Input::Touches();
    int count = Input::PointerPressed() || Input::PointerHeld() ? 1 : 0;
    _touchPosition = Input::PointerPosition();
    if (!touches.empty()) {
        // Once the first finger has ended the count is zero, even if others are still listed. With
        // several fingers the pan follows the midpoint of the first two.
        count = touches[0].phase == TouchPhase::Ended ? 0 : CountOf(touches);
        _touchPosition = count > 1 ? (touches[0].position + touches[1].position) / 2.0f : touches[0].position;
    }

    // The count alone misses a new press when the last one ended over the interface.
    _touchCountChanged = count > 0 && (count != _previousTouchCount || Input::PointerPressed() || DidFingerLand());
    _canPan = count > 0 && !_isLocked;
    _previousTouchCount = count;
}

void CameraManager::UpdateScenePan() {
    RefreshTouchValues();
    if (_isDraggingBaseItem || _isDraggingMergeBonusItem) {
        UpdateScenePanOnEdge();
        return;
    }

    const std::optional<Vector3> point =
        _previousTouchCount > 0 ? TryGetRaycastHitBaseGround(_touchPosition) : std::nullopt;
    // When a second finger lands, _touchPosition leaps from one finger to the midpoint. Taking the
    // anchor anew keeps the view from leaping with it.
    if (point && (_touchCountChanged || !_tapGroundStartPosition))
        _tapGroundStartPosition = _previousPanPoint = *point;

    if (!_canPan)
        _isPanningScene = _isPanningSceneStarted = false;
    else if (point)
        ScenePan(*point);

    if (!_isPanningScene)
        UpdatePanInertia();
}

void CameraManager::ScenePan(Vector3 groundPoint) {
    if (!_isPanningSceneStarted) {
        if (glm::distance(*_tapGroundStartPosition, groundPoint) < PanStartDistance)
            return;
        _isPanningSceneStarted = true;
        // Moving the anchor up to the finger makes the first step zero, so the view does not jump
        // by the distance that the threshold used up.
        _previousPanPoint = groundPoint;
    }

    _isPanningScene = true;
    _dampeningTimer = 0;
    // The anchor stays as it is after the move. With it at x = 5 and the finger now over 4, the
    // camera moves by +1, which brings 5 back under the finger.
    const Vector3 before = movableCamera->Owner().Position();
    // Things that are tapped like the ground may stand above it.
    MoveBy((_previousPanPoint - groundPoint) * Vector3(1, 0, 1));
    // Measured after the clamp, so a pan held back at the edge of the grid leaves no speed to
    // coast with.
    _panVelocity = movableCamera->Owner().Position() - before;
}

void CameraManager::UpdatePanInertia() {
    if (_isLocked)
        return;
    if (glm::length(_panVelocity) < SlowestInertia) {
        _dampeningTimer = 0;
        _panVelocity = {};
        return;
    }

    // The timer grows while the velocity shrinks, so the slowing gathers pace: with a dampening
    // time of 1 and frames of 0.1 seconds, a velocity of 1 becomes 0.9, 0.72, then 0.504.
    _dampeningTimer += Time::DeltaTime();
    _panVelocity = Maths::Lerp(_panVelocity, Vector3(0), _dampeningTimer / _velocityDampeningTime);
    MoveBy(_panVelocity);
}

void CameraManager::UpdateScenePanOnEdge() {
    const Vector2 screen = Screen::Size();
    const Vector2 pointer = Input::PointerPosition();
    const float band = screenEdgePanLimit * screen.y;
    const float right = EdgeDirection(pointer.x, screen.x, band);
    const float ahead = EdgeDirection(pointer.y, screen.y, band);
    if (!_canPan || (right == 0 && ahead == 0))
        return;

    const SceneObject& camera = movableCamera->Owner();
    // Forward is flattened and normalized so that the camera's tilt does not slow the scroll. The
    // speed grows with height: at height 10 and a rate of 1 it is 10 units a second along one
    // axis.
    const Vector3 direction = Maths::Normalized(camera.Forward() * Vector3(1, 0, 1)) * ahead + camera.Right() * right;
    MoveBy(direction * Time::DeltaTime() * screenEdgePanRate * camera.Position().y);
}

void CameraManager::MoveBy(Vector3 step) {
    SceneObject& camera = movableCamera->Owner();
    camera.SetPosition(camera.Position() + step);
    ClampCamera();
}

void CameraManager::ClampCamera() {
    SceneObject& camera = movableCamera->Owner();
    const Ray view{camera.Position(), camera.Forward()};
    // A view that does not meet the plane has no centre to clamp, so the camera stays where it is.
    const std::optional<float> distance = Plane().Raycast(view);
    if (!distance)
        return;

    const RectInt bounds = GameLevel::Current()->Ground()->nodeBounds;
    const Vector3 center = view.GetPoint(*distance);
    const Vector2 onGround{center.x, center.z};
    // The camera shifts by what the centre lacks, at the same height. With x bounds of 0 to 20 and
    // the centre at 23, both move by -3.
    const Vector2 correction = glm::clamp(onGround, Vector2(bounds.Min()), Vector2(bounds.Max())) - onGround;
    camera.SetPosition(view.origin + Vector3(correction.x, 0, correction.y));
}

// Zoom

float CameraManager::TakeZoomInput() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 2) {
        _previousPinchDistance.reset();
        return touches.empty() ? Input::Wheel().y * scrollWheelCameraZoomSensitivity : 0;
    }

    const float distance = glm::distance(touches[0].position, touches[1].position);
    // With a finger that has just landed, or with no earlier distance, the change is zero, so a
    // new pinch starts without a leap.
    const float previous = DidFingerLand() ? distance : _previousPinchDistance.value_or(distance);
    _previousPinchDistance = distance;
    return (distance - previous) * pinchCameraZoomSensitivity;
}

void CameraManager::UpdateSceneZoom() {
    // Read before the lock is checked, so the stored pinch distance stays current and a pinch held
    // through a glide does not zoom in one leap afterwards.
    const float amount = TakeZoomInput();
    if (_isDraggingBaseItem || _isLocked)
        return;

    SceneObject& camera = movableCamera->Owner();
    const Vector3 forward = camera.Forward();
    if (amount != 0 && forward.y != 0) {
        const Vector3 from = camera.Position();
        // The height is clamped first and the step along the view follows from it, so the limits
        // do not shift the centre of the view. From height 10 with forward.y at -0.5 and limits of
        // 3 and 20, an amount of 3 gives height 8.5 and a step of 3, and an amount of 20 gives
        // height 3 and a step of 14.
        const float height = Maths::Clamp(from.y + forward.y * amount, minZoomY, maxZoomY);
        const Vector3 to = from + forward * ((height - from.y) / forward.y);
        camera.SetPosition({to.x, height, to.z});
    }
    UpdateOrthoZoomFromY();
}

void CameraManager::UpdateOrthoZoomFromY() {
    const float size = movableCamera->Owner().Position().y * OrthoSizePerHeight;
    movableCamera->lens.orthographicSize = size;
    if (movableCamera->IsLive())
        _attachedCamera->lens.orthographicSize = size;
}

// Moves

Vector3 CameraManager::GetCameraOffsetFromPoint(const VirtualCamera& camera, Vector3 point) {
    // Measures along the view to a level plane through the point. A camera 10 above it with
    // forward.y at -0.5 is 20 away, so the offset rises by 10 and the height is kept. Without a
    // hit the offset is zero.
    const Ray view{camera.Owner().Position(), camera.Owner().Forward()};
    return view.direction * -Plane::Through(point, UpAxis).Raycast(view).value_or(0);
}

void CameraManager::MoveCameraToObject(const BaseItemScript& target, float overTime, float zoom, bool shouldUnlockAtEnd,
                                       bool, Action onFinish) {
    MoveCameraToLocation(target.GetPosition(), overTime, zoom, shouldUnlockAtEnd, false, std::move(onFinish));
}

void CameraManager::MoveCameraToLocation(Vector3 location, float overTime, float zoom, bool shouldUnlockAtEnd, bool,
                                         Action onFinish) {
    SceneObject& camera = movableCamera->Owner();
    const Vector3 offset = zoom < 0 ? GetCameraOffsetFromPoint(*movableCamera, location) : camera.Forward() * -zoom;
    // The old glide must end first, or it would go on setting the position and could lift the new
    // lock. The velocity is cleared so that no old pan coasts on after the move.
    _currentCameraGlide.Stop();
    _panVelocity = {};

    if (overTime <= 0) {
        camera.SetPosition(location + offset);
        _isLocked = !shouldUnlockAtEnd;
        UpdateOrthoZoomFromY();
        return;
    }

    _isLocked = true;
    _currentCameraGlide = StartRoutine(LerpCameraFromPointToPoint(camera.Position(), location + offset, overTime,
                                                                  shouldUnlockAtEnd, std::move(onFinish)));
}

Routine CameraManager::LerpCameraFromPointToPoint(Vector3 from, Vector3 to, float overTime, bool shouldUnlockAtEnd,
                                                  Action onFinish) {
    for (float elapsed = 0; elapsed < overTime; elapsed += Time::DeltaTime()) {
        movableCamera->Owner().SetPosition(Maths::Lerp(from, to, elapsed / overTime));
        UpdateOrthoZoomFromY();
        co_await NextFrame();
    }

    // Unlocking comes before the callback, so a move started there keeps the lock it sets.
    if (shouldUnlockAtEnd)
        _isLocked = false;
    if (onFinish)
        onFinish();
}

VirtualCamera* CameraManager::CurrentCamera() const {
    return VirtualCamera::Live();
}

void CameraManager::SwapViewToCamera(VirtualCamera& camera) {
    // The live camera is lowered before the new one is raised, so a swap to the camera that is
    // already live still leaves it at LivePriority.
    if (VirtualCamera* live = VirtualCamera::Live())
        live->priority = 0;
    camera.priority = LivePriority;
}

void CameraManager::ShakeCamera(float amount, float duration) {
    _originalPos = movableCamera->Owner().LocalPosition();
    _shakeAmount = amount;
    _shakeDuration = duration;
    // A running shake reads the new amount and duration from the fields, so a second routine is
    // not started.
    if (!_isShaking)
        StartRoutine(Shake());
}

Routine CameraManager::Shake() {
    _isShaking = true;
    while (_shakeDuration > ShakeEndSeconds) {
        movableCamera->Owner().SetLocalPosition(_originalPos + CosmeticRandom::InsideUnitSphere() * _shakeAmount);
        _shakeDuration -= Time::DeltaTime();
        co_await NextFrame();
    }
    movableCamera->Owner().SetLocalPosition(_originalPos);
    _isShaking = false;
}
