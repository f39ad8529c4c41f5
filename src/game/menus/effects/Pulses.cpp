/*
 * Makes objects swell, shrink or change colour in a steady rhythm. PingPong supplies an amount
 * that runs from 0 to 1 and back, while PulseObject uses a sine wave and can be started and
 * stopped. The scales are computed from a remembered initial scale and not from the current one,
 * so the pulses do not add up.
 */
#include "game/menus/effects/Pulses.h"

#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Image.h"

#include <cmath>
#include <numbers>

DESCRIBE(PulseObjectScale)
    .Field("scaleFactor", &PulseObjectScale::scaleFactor)
    .Field("cycleSpeed", &PulseObjectScale::cycleSpeed);

DESCRIBE(PulseObjectBetweenColors)
    .Field("targetColor", &PulseObjectBetweenColors::targetColor)
    .Field("scaleFactor", &PulseObjectBetweenColors::scaleFactor)
    .Field("cycleSpeed", &PulseObjectBetweenColors::cycleSpeed)
    .Method("ResetToInitialValues", &PulseObjectBetweenColors::ResetToInitialValues);

DESCRIBE(PulseObject)
    .Field("transformToPulse", &PulseObject::transformToPulse, FieldFlags::Required)
    .Field("scaleToPulseTo", &PulseObject::scaleToPulseTo)
    .Field("pulseFrequency", &PulseObject::pulseFrequency)
    .Method("StartPulsing", &PulseObject::StartPulsing)
    .Method("StopPulsing", &PulseObject::StopPulsing);

// Returns the amount for this update and then advances the counter for the next. With 2 seconds
// each way, a counter of 0.5 gives 0.25. The counter may run slightly past either end, where the
// amount is clamped and the direction turns. A time of zero or less holds the amount at 0.
float PingPong::Step(float secondsEachWay) {
    const float amount = secondsEachWay > 0 ? Maths::Clamp01(_counter / secondsEachWay) : 0;
    if (amount >= 1)
        _countingUp = false;
    else if (amount <= 0)
        _countingUp = true;
    _counter += _countingUp ? Time::DeltaTime() : -Time::DeltaTime();
    return amount;
}

void PulseObjectScale::OnUpdate() {
    Owner().SetLocalScale(_initialScale * Maths::Lerp(1.0f, scaleFactor, _phase.Step(cycleSpeed)));
}

void PulseObjectBetweenColors::OnCreated() {
    _targetImage = &RequireComponent<Image>();
    _initialColor = _targetImage->color;
    _initialScale = Owner().LocalScale();
}

void PulseObjectBetweenColors::Apply(float amount) {
    _targetImage->color = Maths::Lerp(_initialColor, targetColor, amount);
    Owner().SetLocalScale(_initialScale * Maths::Lerp(1.0f, scaleFactor, amount));
}

// A second call while pulsing must change nothing, or it would take a scale in mid-pulse for the
// initial one.
void PulseObject::StartPulsing() {
    if (std::exchange(_pulsing, true))
        return;
    _time = 0;
    _initialScale = transformToPulse->LocalScale();
}

// Restores the scale only if a pulse was running, since only StartPulsing records it.
void PulseObject::StopPulsing() {
    if (std::exchange(_pulsing, false))
        transformToPulse->SetLocalScale(_initialScale);
}

void PulseObject::OnUpdate() {
    if (!_pulsing)
        return;
    _time += Time::DeltaTime();
    // The wave runs between 0 and 1 and starts at 0.5. A scaleToPulseTo of 0.2 therefore pulses
    // between 1 and 1.2 times the initial scale, beginning near 1.1.
    const float wave = 0.5f * std::sin(2 * std::numbers::pi_v<float> * pulseFrequency * _time) + 0.5f;
    transformToPulse->SetLocalScale(_initialScale * (scaleToPulseTo * wave + 1));
}
