/*
 * Turns the pointer's state in each frame into taps and drags on items, offers, overlays and the
 * ground, then lets the pan and zoom steps run. A press picks its target and stores it; later
 * frames and the release act on that choice. The gesture flags are shared by these steps, so the
 * order of the calls in the update is part of the logic. Picking casts a ray from the world camera
 * at one collider layer at a time, and the order in which layers are asked decides what wins where
 * things overlap.
 */
#include "game/board/camera/CameraManager.h"

#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "game/board/behaviours/DesignWindow.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/BaseItemTappableUI.h"
#include "game/board/land/UnlockArea.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/MergeBonusItem.h"
#include "game/board/level/WorldManager.h"
#include "game/progression/chests/DailyLogInWorldViewScript.h"

// movableCamera is used without a null check throughout this class, hence Required. The friend
// declaration in the class lets the two private fields be named here.
DESCRIBE_PRIVATE(CameraManager)
    .Field("movableCamera", &CameraManager::movableCamera, FieldFlags::Required)
    .Field("maxZoomY", &CameraManager::maxZoomY)
    .Field("minZoomY", &CameraManager::minZoomY)
    .Field("screenEdgePanLimit", &CameraManager::screenEdgePanLimit)
    .Field("screenEdgePanRate", &CameraManager::screenEdgePanRate)
    .Field("scrollWheelCameraZoomSensitivity", &CameraManager::scrollWheelCameraZoomSensitivity)
    .Field("pinchCameraZoomSensitivity", &CameraManager::pinchCameraZoomSensitivity)
    .Field("_minimumMoveDistanceForItemMove", &CameraManager::_minimumMoveDistanceForItemMove)
    .Field("_velocityDampeningTime", &CameraManager::_velocityDampeningTime)
    .Property("IsLocked", &CameraManager::IsLocked)
    .Method("SetCameraLocked", &CameraManager::SetCameraLocked)
    .Method("SwapViewToCamera", &CameraManager::SwapViewToCamera)
    .Method("ShakeCamera", &CameraManager::ShakeCamera);

GameStatic<Ref<CameraManager>> CameraManager::instance;

namespace {

/// By `RaycastTarget`.
constexpr std::string_view LayerNames[] = {
    "BaseItemCollider", "MergeBonusItemCollider", "GroundCollider", "WorkerCollider",
    "FlyerCollider",    "NotificationCollider",   "RegionLayer",    "BattleHubLayer",
};

/// A target without a layer of its own picks flyers.
std::string_view LayerNameOf(CameraManager::RaycastTarget target) {
    // The table must keep the order of the enum: GROUND is 2 and gives "GroundCollider". A value
    // past the end, such as 8, becomes FLYER_ITEM, which is 4 and gives "FlyerCollider".
    if (static_cast<std::size_t>(target) >= std::size(LayerNames))
        target = CameraManager::RaycastTarget::FLYER_ITEM;
    return LayerNames[static_cast<std::size_t>(target)];
}

template <class T>
T* ComponentHit(const std::optional<RaycastHit>& hit) {
    return hit ? hit->object->GetComponent<T>() : nullptr;
}

template <class T>
T* ComponentOn(const SceneObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

void CameraManager::OnCreated() {
    instance = this;
    _attachedCamera = RequireComponent<Camera>();
}

void CameraManager::OnUpdate() {
    const bool isOverUI = IsUsingUI();
    // The answer is taken at the press and kept through the frame of the release, so a press that
    // began on the interface does nothing on the board, even if it slides off.
    if (Input::PointerPressed())
        _mouseDownOverUI = isOverUI;
    else if (!Input::PointerHeld() && !Input::PointerReleased())
        _mouseDownOverUI = false;

    // Later steps use GameLevel::Current() unchecked, so without a level the frame stops here.
    // Clearing the flags keeps a half-done gesture from going on in the next level.
    if (!GameLevel::Current()) {
        _isDraggingBaseItem = _isDraggingMergeBonusItem = _isPanningSceneStarted = _isPanningScene = false;
        return;
    }
    if (isOverUI || _mouseDownOverUI)
        return;

    UpdateBaseItemTap();
    if (!DesignWindow::IsDesignMode && Input::Touches().size() <= 1)
        UpdateBaseItemMove();
    // This follows the move step so that the last stretch of a drag arrives before OnItemDragStop.
    // It precedes UpdateScenePan because that drops the pan flags, which keep the end of a pan
    // from counting as a tap on the ground.
    if (Input::PointerReleased()) {
        EndDrag();
        UpdateWorldTap();
    }

    if (movableCamera->IsLive()) {
        UpdateScenePan();
        UpdateSceneZoom();
    } else {
        // UpdateScenePan does not run here to drop these flags, and left set they would go on
        // blocking taps.
        _isPanningSceneStarted = _isPanningScene = false;
    }
}

bool CameraManager::IsUsingUI() const {
    // A gesture goes on when it slides over a button.
    return !_isDraggingBaseItem && !_isDraggingMergeBonusItem && !_isPanningSceneStarted && Ui::IsPointerOver();
}

// Taps

void CameraManager::UpdateBaseItemTap() {
    if (_isPanningSceneStarted || _isDraggingBaseItem || _isDraggingMergeBonusItem)
        return;
    if (Input::PointerPressed())
        Press(Input::PointerPosition());
    if (Input::PointerReleased() && !Input::PointerCancelled())
        Release(Input::PointerPosition());
}

// Asks for an offer first, then an overlay, then an item, and stops at the first match. An overlay
// is only noted here; its action waits for Release.
void CameraManager::Press(Vector2 pointer) {
    _interactingMergeBonusItem = TryGetRaycastHitMergeBonusItem(pointer);
    if (_interactingMergeBonusItem) {
        const Vector3 offer = _interactingMergeBonusItem->Owner().Position();
        // Keeps the offer from jumping to the pointer when a drag begins. With the offer at x = 4
        // and the ground hit at 3.5 the offset is 0.5, so a drag to 6 passes 6.5 to OnDrag. If the
        // ray misses the ground, the offset is zero.
        _mergeBonusItemOffset = offer - TryGetRaycastHitBaseGround(pointer).value_or(offer);
        return;
    }
    if (TryGetRaycastHitNotificationItem(pointer)) {
        _isTappedBaseItem = true;
        return;
    }

    BaseItemScript* item = TryGetRaycastHitItem(pointer);
    if (item && item->IsItemShaded())
        return;
    _selectedBaseItem = item;
    _isTappedBaseItem = item != nullptr;
    if (item)
        GameLevel::Current()->World()->OnItemTapDown({.baseItem = item});
}

void CameraManager::Release(Vector2 pointer) {
    BaseItemTappableUI* overlay = TryGetRaycastHitNotificationItem(pointer);
    // An overlay answers only in its own mode; in the other one the release goes on to the
    // branches below as if no overlay were there. Setting _isTappedBaseItem keeps UpdateWorldTap
    // from tapping the ground as well.
    if (overlay && overlay->TappableInDesignMode() == DesignWindow::IsDesignMode) {
        _isTappedBaseItem = true;
        overlay->DidTapItemUi();
    } else if (_interactingMergeBonusItem) {
        _interactingMergeBonusItem->OnTap();
    } else {
        GameLevel::Current()->World()->OnItemTapUp({.baseItem = TryGetRaycastHitItem(pointer)});
    }
}

void CameraManager::UpdateWorldTap() {
    if (_isTappedBaseItem || _interactingMergeBonusItem || _isPanningScene || _isPanningSceneStarted)
        return;
    const std::optional<RaycastHit> hit = TryGetRaycastHit(Input::PointerPosition(), RaycastTarget::GROUND);
    if (!hit)
        return;

    // The log-in view is hit on the ground layer, through a child of the object with the script,
    // so it is looked for before the tap goes to the ground.
    if (auto* dailyLogIn = ComponentOn<DailyLogInWorldViewScript>(hit->object->Parent()))
        dailyLogIn->DidTapDailyLogIn();
    else
        GameLevel::Current()->World()->OnTapGround({.point = hit->point});
}

// Drags

void CameraManager::UpdateBaseItemMove() {
    const Vector2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) {
        // A press that misses the ground leaves no start point, and so cannot become a drag.
        _tapItemStartPos = TryGetRaycastHitBaseGround(pointer);
        _tapStartRaycastedItem = TryGetRaycastHitItem(pointer);
        _isDraggingBaseItem = _isDraggingMergeBonusItem = false;
    }

    // The last stretch of a quick drag can share its frame with the release.
    const bool isHolding = Input::PointerHeld() || _isDraggingBaseItem || _isDraggingMergeBonusItem;
    if (!isHolding || !_tapItemStartPos)
        return;
    const std::optional<Vector3> point = TryGetRaycastHitBaseGround(pointer);
    if (!point)
        return;

    // Once under way, a drag also follows the pointer back to where it began.
    if (_isDraggingBaseItem || glm::distance(*point, *_tapItemStartPos) >= _minimumMoveDistanceForItemMove)
        Drag(*point);
}

void CameraManager::Drag(Vector3 groundPoint) {
    if (_interactingMergeBonusItem) {
        _isDraggingMergeBonusItem = true;
        _interactingMergeBonusItem->OnDrag(groundPoint + _mergeBonusItemOffset);
        return;
    }

    const CameraEvent event{groundPoint, _selectedBaseItem};
    if (!_isDraggingBaseItem) {
        BaseItemScript* item = _selectedBaseItem;
        // _selectedBaseItem can be left from an earlier press, as Press returns early for offers,
        // overlays and shaded items. It must therefore match the item picked at this press. On a
        // refusal no flag is set, which leaves the gesture free to pan the view.
        if (!_isTappedBaseItem || !item || item != _tapStartRaycastedItem.Get() || !item->Level() ||
            !item->CanPickUpItem())
            return;
        _isDraggingBaseItem = true;
        _draggingItem = item;
        item->OnItemDragStart(event);
    }

    // Checked again after OnItemDragStart and in each later frame: an item without a level gets no
    // OnItemDrag, and the gesture stops counting as a drag.
    if (_draggingItem && _draggingItem->Level())
        _draggingItem->OnItemDrag(event);
    else
        _isDraggingBaseItem = false;
}

void CameraManager::EndDrag() {
    _tapItemStartPos.reset();
    if (std::exchange(_isDraggingMergeBonusItem, false))
        _interactingMergeBonusItem = nullptr;
    if (!std::exchange(_isDraggingBaseItem, false))
        return;

    // The state is cleared before OnItemDragStop, so whatever that calls finds no drag under way.
    _isTappedBaseItem = false;
    _selectedBaseItem = nullptr;
    if (BaseItemScript* item = std::exchange(_draggingItem, nullptr))
        item->OnItemDragStop();
}

// Picking

std::optional<RaycastHit> CameraManager::TryGetRaycastHit(Vector2 screenPoint, RaycastTarget target) const {
    // A pointer outside the screen is moved to the nearest edge, so a drag that leaves the window
    // still picks something there.
    const Ray ray = _attachedCamera->ScreenPointToRay(glm::clamp(screenPoint, Vector2(0), Screen::Size()));
    return Picking::Raycast(ray, Layer(LayerNameOf(target)));
}

std::optional<Vector3> CameraManager::TryGetRaycastHitBaseGround(Vector2 screenPoint) const {
    const std::optional<RaycastHit> hit = TryGetRaycastHit(screenPoint, RaycastTarget::GROUND);
    return hit ? std::optional(hit->point) : std::nullopt;
}

BaseItemScript* CameraManager::TryGetRaycastHitItem(Vector2 screenPoint) const {
    BaseItemScript* worker = TryGetRaycastHitWorkerItem(screenPoint);
    return worker ? worker : TryGetRaycastHitBaseItem(screenPoint);
}

BaseItemScript* CameraManager::TryGetRaycastHitWorkerItem(Vector2 screenPoint) const {
    return ComponentHit<BaseItemScript>(TryGetRaycastHit(screenPoint, RaycastTarget::WORKER_ITEM));
}

BaseItemScript* CameraManager::TryGetRaycastHitBaseItem(Vector2 screenPoint) const {
    return ComponentHit<BaseItemScript>(TryGetRaycastHit(screenPoint, RaycastTarget::BASE_ITEM));
}

MergeBonusItem* CameraManager::TryGetRaycastHitMergeBonusItem(Vector2 screenPoint) const {
    return ComponentHit<MergeBonusItem>(TryGetRaycastHit(screenPoint, RaycastTarget::MERGE_BONUS_ITEM));
}

BaseItemTappableUI* CameraManager::TryGetRaycastHitNotificationItem(Vector2 screenPoint) const {
    const std::optional<RaycastHit> hit = TryGetRaycastHit(screenPoint, RaycastTarget::NOTIFICATION_ITEM);
    return hit ? hit->object->GetComponentInParent<BaseItemTappableUI>() : nullptr;
}

UnlockArea* CameraManager::TryGetRaycastHitRegionItem(Vector2 screenPoint) const {
    const std::optional<RaycastHit> hit = TryGetRaycastHit(screenPoint, RaycastTarget::REGION);
    return hit ? ComponentOn<UnlockArea>(hit->object->Find("../..")) : nullptr;
}
