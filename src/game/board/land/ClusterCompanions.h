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
    void Initialize(Vector3 target);

    float travelTime = 0.75f;
    float maxHeight = 1;
    AnimationCurve yCurve;
    Ref<SceneObject> hitVFX;

private:
    void OnUpdate() override;

    Vector3 _start{};
    Vector3 _target{};
    float _elapsed = 0;
};
