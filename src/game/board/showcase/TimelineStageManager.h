#pragma once

#include "engine/scene/Component.h"

/// Plays the stages of a cut-scene, and puts real objects in the place of its proxies.
class TimelineStageManager : public Component {
public:
    void PlayStage(int stage);
    /// With null, an empty object takes the place.
    void ApplyBindingReplacementToAllStages(int bindingIndex, SceneObject* object);

    std::vector<Ref<SceneObject>> bindingProxies;
};
