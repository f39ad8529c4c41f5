#pragma once

#include "engine/scene/Component.h"

/// Hurries one producer on shaded land, the one nearest to the camera, and destroys its own object.
class AccelerateProductionOfItem : public Component {
public:
    /// The `uniqueId` of the producer to hurry.
    int itemIdToAccelerate = -1;
    /// Seconds taken off its wait.
    float secondsToAccelerate = 0;

protected:
    void OnStart() override;
    void OnDestroyed() override;
};
