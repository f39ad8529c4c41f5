#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

class CanvasGroup;

/// An overlay on the screen that follows a point in the world, shrinks as the camera rises and passes taps on.
class ScreenSpaceItemUI : public Component, public IPointerClickHandler {
public:
    virtual void SetupTracking(SceneObject* trackedPoint, Action tapThroughAction);
    void OnPointerClick(const PointerEventData& event) override;
    /// Passes the tap on to the item it belongs to.
    virtual void OnTap();

    const Ref<SceneObject>& TrackedPoint() const { return _trackedPoint; }
    /// True while its point is in front of the camera and it shows.
    bool Visible() const { return _visible; }
    float ScaleFactor() const { return _scaleFactor; }
    Vector3 OriginalScale() const { return _originalScale; }

    /// Added to the followed point, in world units, before it is placed on the screen.
    Vector3 worldOffset{};
    /// In fractions of the screen.
    Vector2 trackingOffset{};
    /// The camera's height from which it shrinks.
    float scaleStartDistance = 10;
    /// Whether it takes taps while it shows; off, taps pass through to what lies below.
    bool Tappable = true;

protected:
    void OnCreated() override;
    void OnStart() override;
    /// Runs every frame, once the camera has moved.
    virtual void Refresh();

private:
    void OnPostLayout() final { Refresh(); }

    bool Track();

    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _trackedPoint;
    Action _tapThroughAction;
    Vector3 _originalScale{1};
    float _scaleFactor = 1;
    bool _visible = false;
};
