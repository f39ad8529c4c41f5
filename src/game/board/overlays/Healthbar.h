#pragma once

#include "engine/scene/Component.h"

/// A bar in the interface whose fill follows a value, and which can pulse.
class Healthbar : public Component {
public:
    void SetProgress(float value);

    Ref<SceneObject> contents;
    bool shouldPulse = false;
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
