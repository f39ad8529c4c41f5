#pragma once

#include "engine/scene/Component.h"

/// A bar in the interface whose fill follows a value, and which can pulse.
class Healthbar : public Component {
public:
    /// Fills the bar to that share of its width, from 0 to 1; 0 hides the fill.
    void SetProgress(float value);

    /// The fill, whose width follows the value.
    Ref<SceneObject> contents;
    /// The bar swells and shrinks.
    bool shouldPulse = false;
    /// The bar swells to this many times its size as it pulses.
    float scaleFactor = 1;
    /// Seconds from the bottom of a pulse to its top.
    float cycleSpeed = 0.5f;

protected:
    void OnCreated() override { _initialScale = Owner().LocalScale(); }
    void OnUpdate() override;

private:
    void Measure();

    float _initialWidth = 0;
    bool _isLaidOut = false;
    Vector3 _initialScale{1};
    float _pulseTime = 0;
};
