#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;

/// Makes every reachable item of one kind pulse until it is told to stop.
class PulseItem : public Component {
public:
    /// Makes every reachable item of that kind pulse.
    void Activate();
    /// Stops the items pulsing.
    void Deactivate();

    /// The kind of item to pulse.
    Ref<BaseItemScript> itemToPulse;

private:
    std::vector<Ref<BaseItemScript>> _pulsingItems;
};

/// Grows its object from nothing to a little too large, lets it settle, and removes itself.
class SpawnObjectScale : public Component {
public:
    /// Seconds that the whole growth takes.
    float animationTime = 1;
    /// The last stretch of `animationTime`, in which it settles.
    float bounceBackTime = 0.15f;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Vector3 _initialScale{1};
    float _counter = 0;
};

/// Shows the one of an item's models that suits the land it stands on.
class UseGroundModelIndex : public Component {
public:
    /// The models, by the land's model index; an index past either end shows the nearest.
    std::vector<Ref<SceneObject>> models;

protected:
    void OnStart() override;
};
