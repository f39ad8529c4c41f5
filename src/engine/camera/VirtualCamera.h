#pragma once

#include "engine/camera/CameraView.h"
#include "engine/scene/Component.h"

/// A point of view that a `CameraBrain` can take: its object's pose and a lens.
class VirtualCamera : public Component {
public:
    /// The enabled one with the highest priority, and among equals the one enabled last. Null if there is none.
    static VirtualCamera* Live();

    bool IsLive() const { return Live() == this; }

    /// Of the enabled virtual cameras, the one with the highest priority is live; among equals, the one enabled last.
    int priority = 0;
    /// The lens the camera takes while this is live, blended over as it glides.
    Lens lens;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
