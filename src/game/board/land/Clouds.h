#pragma once

#include "engine/scene/Component.h"

/// Places a level's two cloud layers once, by how much of the level is still in shade, and can slide each further.
class CloudMonitor : public Component {
public:
    /// Slides the cloud layer `xClouds` one step, `cloudMoveAmount`, to the right.
    void MoveXClouds() { StartRoutine(Slide(xClouds, RightAxis)); }
    /// Slides the cloud layer `zClouds` one step forward.
    void MoveZClouds() { StartRoutine(Slide(zClouds, ForwardAxis)); }

    /// The cloud layer that moves forward as land opens.
    Ref<SceneObject> zClouds;
    /// The cloud layer that moves to the right as land opens.
    Ref<SceneObject> xClouds;
    /// Its number of children decides the first placing.
    Ref<SceneObject> shadowContainer;
    /// How far one step moves a layer, in world units.
    float cloudMoveAmount = 2;
    /// How long one slide takes, in seconds.
    float cloudMoveTime = 1;

private:
    void OnUpdate() override;
    Routine Slide(Ref<SceneObject> layer, Vector3 direction);

    int _shadowCount = 0;
    bool _hasSetCloudInitial = false;
};

/// Makes every piece of land that can be cleared now pulse, and stops them all again.
class CloudFlash : public Component {
public:
    /// Makes every piece of land that can be cleared now pulse.
    void Activate();
    /// Stops every piece of land pulsing.
    void Deactivate();
};
