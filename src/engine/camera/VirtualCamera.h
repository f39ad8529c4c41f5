#pragma once

#include "engine/camera/CameraView.h"
#include "engine/scene/Component.h"

/// A point of view that a `CameraBrain` can take: its object's pose and a lens.
class VirtualCamera : public Component {
public:
    /// The enabled one with the highest priority, and among equals the one enabled last. Null if there is none.
    static VirtualCamera* Live();

    bool IsLive() const { return Live() == this; }

    int priority = 0;
    Lens lens;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
