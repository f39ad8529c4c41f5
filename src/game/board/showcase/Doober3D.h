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
    /// Carries it on, or from the start with `startFromBeginning`.
    void Play(bool startFromBeginning);
    /// Stops it, where it is with `pauseCurrentTime` and back at the start otherwise.
    void Stop(bool pauseCurrentTime);
    /// Carries it on or stops it where it is.
    void SetPlayMode(bool isPlaying) { _isPlaying = isPlaying; }
    /// Carries it from the start after that many seconds.
    void DelayedPlay(float startDelay);

    /// Follows the spline; the carried object hangs under it.
    Ref<SplineFollower> DooberObjectAttachPoint;
    /// Holds the carried object, and is scaled by `ScaleCurve`.
    Ref<SceneObject> DooberObjectRoot;
    /// How far along the spline it is, from the share of `Duration` that has passed.
    AnimationCurve MovementCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    /// Its scale, from the share of `Duration` that has passed; it starts at scale 0.
    AnimationCurve ScaleCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    /// Seconds that one trip takes.
    float Duration = 0.5f;
    /// The spline's first marker, put where the trip starts.
    Ref<SceneObject> StartTarget;
    /// The spline's last marker, put where the trip ends.
    Ref<SceneObject> EndTarget;
    /// It starts again each time it arrives.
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
    /// One carrier to make: its template, when it sets off, from where to where, and what it carries.
    struct Doober3DAsset {
        /// The carrier to make.
        Ref<Doober3D> Doober3DTemplate;
        /// Seconds before it sets off; negative waits until it is told to play.
        float StartDelay = 0.5f;
        /// Where the trip starts.
        Ref<SceneObject> StartTarget;
        /// Where the trip ends.
        Ref<SceneObject> EndTarget;
        /// The object made and carried.
        Ref<SceneObject> AttachedObject;
    };

    /// Makes and starts every carrier of `Doober3DAssets`.
    void StartAllDoobers();
    /// Replaces the list and starts nothing.
    void CreateDoober3Ds(std::vector<Doober3DAsset> assets) { Doober3DAssets = std::move(assets); }

    /// The carriers made as it is created.
    std::vector<Doober3DAsset> Doober3DAssets;

protected:
    void OnCreated() override { StartAllDoobers(); }
};
