#pragma once

#include "core/maths/Maths.h"
#include "engine/scene/Component.h"

class Image;

/// Goes from 0 to 1 and back, for ever.
class PingPong {
public:
    /// The present value; then moves on by one frame.
    float Step(float secondsEachWay);

private:
    float _counter = 0;
    bool _countingUp = true;
};

/// Swells and shrinks its object.
class PulseObjectScale : public Component {
public:
    /// Its scale at the peak, as a multiple of its own.
    float scaleFactor = 1;
    /// Seconds each way.
    float cycleSpeed = 0.5f;

private:
    void OnCreated() override { _initialScale = Owner().LocalScale(); }
    void OnDisabled() override { Owner().SetLocalScale(_initialScale); }
    void OnUpdate() override;

    Vector3 _initialScale{1};
    PingPong _phase;
};

/// Swells and shrinks an image while tinting it to and fro.
class PulseObjectBetweenColors : public Component {
public:
    /// Puts the image's tint and the object's scale back as they were.
    void ResetToInitialValues() { Apply(0); }

    /// The tint at the peak.
    Color targetColor = Color::White;
    /// Its scale at the peak, as a multiple of its own.
    float scaleFactor = 1;
    /// Seconds each way.
    float cycleSpeed = 0.5f;

private:
    void OnCreated() override;
    void OnUpdate() override { Apply(_phase.Step(cycleSpeed)); }

    void Apply(float amount);

    Ref<Image> _targetImage;
    Color _initialColor;
    Vector3 _initialScale{1};
    PingPong _phase;
};

/// Scales another object along a sine wave, on request.
class PulseObject : public Component {
public:
    /// Starts scaling `transformToPulse`; does nothing while it pulses already.
    void StartPulsing();
    /// Stops, and puts `transformToPulse` back at its scale from the start.
    void StopPulsing();

    /// The object to scale.
    Ref<SceneObject> transformToPulse;
    /// The share of its own size that is added at the peak.
    float scaleToPulseTo = 1.5f;
    /// Pulses a second.
    float pulseFrequency = 1;

private:
    void OnUpdate() override;

    bool _pulsing = false;
    Vector3 _initialScale{1};
    float _time = 0;
};
