#pragma once

#include "core/object/Ref.h"
#include "engine/ui/events/PointerHandlers.h"

class SceneObject;

/// Follows the pointer from press to release, and tells the handlers what it amounts to.
class PointerDispatcher {
public:
    /// Once a frame. While `shielded`, something above the canvases lies under the pointer.
    void Dispatch(bool shielded);
    /// The pointer went down or up on the interface in this frame, even if the click has since removed what it hit.
    bool OwnsThisFrame() const { return _ownsThisFrame; }

private:
    void Press(SceneObject* hit);
    void Move();
    void BeginDrag();
    void Release(SceneObject* hit);
    void EndPress();

    PointerEventData _event;
    Ref<SceneObject> _pressedOn;
    Ref<SceneObject> _pressReceiver;
    Ref<SceneObject> _clickReceiver;
    Ref<IDragHandler> _dragged;
    bool _ownsThisFrame = false;
};
