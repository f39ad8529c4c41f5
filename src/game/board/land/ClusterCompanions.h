#pragma once

#include "engine/animation/curves/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "game/board/items/BaseItemTappableUI.h"

/// Takes its object out of the level as the level starts.
class SetClusterLocked : public Component {
protected:
    void OnStart() override { Destroy(Owner()); }
};

/// Marks the next cluster, and swallows taps.
class NextClusterUI : public Component, public BaseItemTappableUI {
public:
    void DidTapItemUi() override {}
};

/// Lobs its object at a target, where it ends in an effect.
class UnlockProjectile : public Component {
public:
    /// Sets off from where it is towards the target point.
    void Initialize(Vector3 target);

    /// Seconds the flight takes.
    float travelTime = 0.75f;
    /// Height of the arc at its top, in world units, scaled by `yCurve`.
    float maxHeight = 1;
    /// Height over the flight, from 0 at the start to 1 at the end; multiplied by `maxHeight`.
    AnimationCurve yCurve;
    /// The effect made where it lands.
    Ref<SceneObject> hitVFX;

private:
    void OnUpdate() override;

    Vector3 _start{};
    Vector3 _target{};
    float _elapsed = 0;
};
