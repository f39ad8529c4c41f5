/*
 * Keeps an overlay placed over a point in the world. SetupTracking supplies the point and the tap
 * action; each Refresh then has Track compute scale and position, and its result decides whether
 * the overlay shows and takes taps.
 */
#include "game/menus/overlays/ScreenSpaceItemUI.h"

#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Widget.h"

DESCRIBE(ScreenSpaceItemUI)
    .Field("worldOffset", &ScreenSpaceItemUI::worldOffset)
    .Field("trackingOffset", &ScreenSpaceItemUI::trackingOffset)
    .Field("scaleStartDistance", &ScreenSpaceItemUI::scaleStartDistance)
    .Field("Tappable", &ScreenSpaceItemUI::Tappable)
    .Property("Visible", &ScreenSpaceItemUI::Visible)
    .Method("OnTap", &ScreenSpaceItemUI::OnTap);

// It stays unseen until it has been put in its place.
void ScreenSpaceItemUI::OnCreated() {
    _canvasGroup = RequireComponent<CanvasGroup>();
    _canvasGroup->alpha = 0;
    _canvasGroup->blocksRaycasts = false;
}

void ScreenSpaceItemUI::OnStart() {
    // Track scales from this stored value and not from the current scale, so the shrinking does
    // not compound from frame to frame.
    _originalScale = Owner().LocalScale();
}

void ScreenSpaceItemUI::SetupTracking(SceneObject* trackedPoint, Action tapThroughAction) {
    _trackedPoint = trackedPoint;
    _tapThroughAction = std::move(tapThroughAction);
}

void ScreenSpaceItemUI::OnPointerClick(const PointerEventData&) {
    // Only pointer clicks are subject to `Tappable`; a direct call to OnTap still runs the action.
    if (Tappable)
        OnTap();
}

void ScreenSpaceItemUI::OnTap() {
    if (_tapThroughAction)
        _tapThroughAction();
}

void ScreenSpaceItemUI::Refresh() {
    _visible = Track();
    _canvasGroup->alpha = _visible ? 1 : 0;
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = Tappable && _visible;
}

bool ScreenSpaceItemUI::Track() {
    const Camera* camera = Camera::Main();
    if (!_trackedPoint || !camera)
        return false;

    // With a start distance of 10, a camera at height 25 gives 10 / 25 = 0.4, and one at height 8
    // gives 10 / 10 = 1, so the overlay never grows beyond its original size.
    _scaleFactor = scaleStartDistance / std::max(scaleStartDistance, camera->Owner().Position().y);
    const Vector3 point = camera->WorldToScreenPoint(_trackedPoint->Position() + worldOffset);
    // A point behind the camera has no usable screen position, so the overlay keeps its last one
    // and is hidden.
    if (point.z <= 0)
        return false;

    Owner().SetPosition({Vector2(point) + trackingOffset * Screen::Size() * _scaleFactor, 0});
    Owner().SetLocalScale(_originalScale * _scaleFactor);
    return true;
}
