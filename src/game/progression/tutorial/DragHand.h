#pragma once

#include "engine/animation/curves/AnimationCurve.h"
#include "game/progression/tutorial/TappyHand.h"

class ParticleSystem;

/// A hand that slides from one item to its nearest twin, over and over, to show a merge.
class DragHand : public TappyHand {
public:
    /// Real seconds for a pass, so that it moves in a paused game too.
    float panTime = 1;
    /// Each pass has its own trail, and without one there is a single pass.
    Ref<ParticleSystem> trailEffect;
    /// Where each pass's trail is made.
    Ref<SceneObject> trailAnchorPoint;
    /// From the share of the time to the share of the way.
    AnimationCurve lerpCurve = AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    void Slide();

    Vector3 _locationToDragTo{};
    float _panCounter = 0;
    Ref<ParticleSystem> _spawnedTrailEffect;
};
