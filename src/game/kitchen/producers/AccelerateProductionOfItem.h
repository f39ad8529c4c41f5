#pragma once

#include "engine/scene/Component.h"

/// Hurries one producer on shaded land, the one nearest to the camera, and destroys its own object.
class AccelerateProductionOfItem : public Component {
public:
    int itemIdToAccelerate = -1;
    float secondsToAccelerate = 0;

protected:
    void OnStart() override;
    void OnDestroyed() override;
};
