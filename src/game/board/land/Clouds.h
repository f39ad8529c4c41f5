#pragma once

#include "engine/scene/Component.h"

/// Places a level's two cloud layers once, by how much of the level is still in shade, and can slide each further.
class CloudMonitor : public Component {
public:
    void MoveXClouds() { StartRoutine(Slide(xClouds, RightAxis)); }
    void MoveZClouds() { StartRoutine(Slide(zClouds, ForwardAxis)); }

    Ref<SceneObject> zClouds;
    Ref<SceneObject> xClouds;
    /// Its number of children decides the first placing.
    Ref<SceneObject> shadowContainer;
    float cloudMoveAmount = 2;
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
    void Activate();
    void Deactivate();
};
