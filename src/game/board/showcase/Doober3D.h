#pragma once

#include "engine/animation/curves/AnimationCurve.h"
#include "engine/scene/Component.h"

class SplineFollower;

/// Carries an object along a spline from one marker to another. It is only for show, and grants nothing.
class Doober3D : public Component {
public:
    /// With a negative delay it stays hidden until it is told to play.
    void Init(const SceneObject& startTarget, const SceneObject& endTarget, SceneObject& attachedObject,
              float startDelay);
    void Play(bool startFromBeginning);
    void Stop(bool pauseCurrentTime);
    void SetPlayMode(bool isPlaying) { _isPlaying = isPlaying; }
    void DelayedPlay(float startDelay);

    Ref<SplineFollower> DooberObjectAttachPoint;
    Ref<SceneObject> DooberObjectRoot;
    AnimationCurve MovementCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve ScaleCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float Duration = 0.5f;
    Ref<SceneObject> StartTarget;
    Ref<SceneObject> EndTarget;
    bool Loop = false;

protected:
    void OnUpdate() override;

private:
    bool _isPlaying = false;
    bool _isInit = false;
    float _progress = 0;
};

/// Makes and starts a list of pickups as it is created.
class Doober3DController : public Component {
public:
    struct Doober3DAsset {
        Ref<Doober3D> Doober3DTemplate;
        float StartDelay = 0.5f;
        Ref<SceneObject> StartTarget;
        Ref<SceneObject> EndTarget;
        Ref<SceneObject> AttachedObject;
    };

    void StartAllDoobers();
    /// Replaces the list and starts nothing.
    void CreateDoober3Ds(std::vector<Doober3DAsset> assets) { Doober3DAssets = std::move(assets); }

    std::vector<Doober3DAsset> Doober3DAssets;

protected:
    void OnCreated() override { StartAllDoobers(); }
};
