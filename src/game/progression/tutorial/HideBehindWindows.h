#pragma once

#include "engine/scene/Component.h"

/// Tutorial panels lie over every window. This keeps one that the player may ignore out of the way of those they open,
/// and of the cut-scene and loading sign of a journey to another level.
class HideBehindWindows : public Component {
public:
    /// A child, so that this component itself keeps running.
    Ref<SceneObject> objectToHide;

private:
    void OnLateUpdate() override;
};
