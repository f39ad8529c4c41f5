#pragma once

#include "engine/camera/Picking.h"
#include "engine/scene/Component.h"
#include "game/board/camera/CameraEvent.h"

class BaseItemTappableUI;
class Camera;
class MergeBonusItem;
class UnlockArea;
class VirtualCamera;

/// Owns the world camera, and turns what the pointer does over the board into taps, drags, pans and zooms.
class CameraManager : public Component {
public:
    using CameraEvent = ::CameraEvent;

    enum class RaycastTarget {
        BASE_ITEM,
        MERGE_BONUS_ITEM,
        GROUND,
        WORKER_ITEM,
        FLYER_ITEM,
        NOTIFICATION_ITEM,
        REGION,
        HUB,
    };

    /// As a `zoom`: the viewing distance stays as it is.
    static constexpr float KeepZoom = -1;

    static GameStatic<Ref<CameraManager>> instance;

    // Moving

    /// Locks the camera and glides it to look at `location` from `zoom` units away, or with no time jumps there.
    /// `onFinish` is called neither after a jump nor after a glide that another move replaced.
    void MoveCameraToLocation(Vector3 location, float overTime, float zoom = KeepZoom, bool shouldUnlockAtEnd = true,
                              bool returnToDefaultZoom = false, Action onFinish = {});
    void MoveCameraToObject(const BaseItemScript& target, float overTime, float zoom = KeepZoom,
                            bool shouldUnlockAtEnd = true, bool returnToDefaultZoom = false, Action onFinish = {});
    /// The latest glide. It is done once it has arrived or was replaced.
    RoutineHandle CurrentCameraGlide() const { return _currentCameraGlide; }
    /// The player pans and zooms only while `movableCamera` is the live one.
    void SwapViewToCamera(VirtualCamera& camera);
    VirtualCamera* CurrentCamera() const;
    /// A locked camera neither pans nor zooms; items can still be tapped and dragged.
    void SetCameraLocked(bool locked) { _isLocked = locked; }
    /// The player cannot pan or zoom.
    bool IsLocked() const { return _isLocked; }
    /// Shakes the camera by that much, in world units, for that many seconds.
    void ShakeCamera(float amount = 0.5f, float duration = 0.5f);
    /// From `point` back to where `camera` would look at it from its present distance.
    static Vector3 GetCameraOffsetFromPoint(const VirtualCamera& camera, Vector3 point);
    void UpdateOrthoZoomFromY();
    /// Keeps the centre of the view over the grid.
    void ClampCamera();

    // Picking, by screen point

    bool IsUsingUI() const;
    std::optional<RaycastHit> TryGetRaycastHit(Vector2 screenPoint, RaycastTarget target) const;
    std::optional<Vector3> TryGetRaycastHitBaseGround(Vector2 screenPoint) const;
    /// A worker if there is one, as workers stand in front of other items.
    BaseItemScript* TryGetRaycastHitItem(Vector2 screenPoint) const;
    BaseItemScript* TryGetRaycastHitWorkerItem(Vector2 screenPoint) const;
    BaseItemScript* TryGetRaycastHitBaseItem(Vector2 screenPoint) const;
    MergeBonusItem* TryGetRaycastHitMergeBonusItem(Vector2 screenPoint) const;
    BaseItemTappableUI* TryGetRaycastHitNotificationItem(Vector2 screenPoint) const;
    UnlockArea* TryGetRaycastHitRegionItem(Vector2 screenPoint) const;

    /// The camera that the player pans and zooms.
    Ref<VirtualCamera> movableCamera;
    /// The camera's height stays between these.
    float maxZoomY = 20;
    /// The lowest height the camera zooms to, in world units.
    float minZoomY = 3;
    /// The band in which a drag scrolls the view, as a fraction of the screen's height.
    float screenEdgePanLimit = 10;
    /// How fast a drag at the screen's edge pans, for each unit of the camera's height.
    float screenEdgePanRate = 1;
    /// World units for a notch of the wheel, and for a pixel of pinch.
    float scrollWheelCameraZoomSensitivity = 3;
    /// How much a pinch zooms for each pixel that the fingers move.
    float pinchCameraZoomSensitivity = 0.1f;

protected:
    void OnCreated() override;

private:
    friend Description<CameraManager>;

    void OnUpdate() override;

    void UpdateBaseItemTap();
    void Press(Vector2 pointer);
    void Release(Vector2 pointer);
    void UpdateBaseItemMove();
    void Drag(Vector3 groundPoint);
    void EndDrag();
    void UpdateWorldTap();

    void RefreshTouchValues();
    void UpdateScenePan();
    void ScenePan(Vector3 groundPoint);
    void UpdatePanInertia();
    void UpdateScenePanOnEdge();
    void UpdateSceneZoom();
    float TakeZoomInput();
    void MoveBy(Vector3 step);
    Routine LerpCameraFromPointToPoint(Vector3 from, Vector3 to, float overTime, bool shouldUnlockAtEnd,
                                       Action onFinish);
    Routine Shake();

    /// How far, in world units, the pointer must move on an item before the item is dragged.
    float _minimumMoveDistanceForItemMove = 0.05f;
    /// Seconds over which a pan that has been let go slows to a stop.
    float _velocityDampeningTime = 1;

    Ref<Camera> _attachedCamera;
    bool _isLocked = false;
    RoutineHandle _currentCameraGlide;

    // The gesture on an item or an offer
    bool _mouseDownOverUI = false;
    bool _isTappedBaseItem = false;
    bool _isDraggingBaseItem = false;
    bool _isDraggingMergeBonusItem = false;
    std::optional<Vector3> _tapItemStartPos;
    Ref<BaseItemScript> _selectedBaseItem;
    Ref<BaseItemScript> _tapStartRaycastedItem;
    Ref<BaseItemScript> _draggingItem;
    Ref<MergeBonusItem> _interactingMergeBonusItem;
    Vector3 _mergeBonusItemOffset{};

    // Pan
    int _previousTouchCount = 0;
    bool _touchCountChanged = false;
    bool _canPan = false;
    bool _isPanningSceneStarted = false;
    bool _isPanningScene = false;
    Vector2 _touchPosition{};
    std::optional<Vector3> _tapGroundStartPosition;
    /// The point of the ground that stays under the finger.
    Vector3 _previousPanPoint{};
    /// In world units a frame.
    Vector3 _panVelocity{};
    float _dampeningTimer = 0;

    // Pinch
    std::optional<float> _previousPinchDistance;

    // Shake
    bool _isShaking = false;
    float _shakeAmount = 5;
    float _shakeDuration = 1;
    Vector3 _originalPos{};
};
