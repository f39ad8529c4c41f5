#pragma once

#include "engine/scene/Component.h"

#include <limits>

/// Fades its renderer out. The object stays.
class FadeOverTime : public Component {
public:
    /// Seconds in which its renderer's material fades from its opacity to clear; 0 or less takes one second.
    float fadeTime = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    float _fadePerSecond = 0;
};

/// Destroys its object once something else has carried it to a place.
class DestroyAfterReachingLocation : public Component {
public:
    /// Out of reach until it is set.
    Vector3 targetPosition{-std::numeric_limits<float>::infinity()};

private:
    void OnUpdate() override;
};

/// Counts down while it is enabled, then destroys its object.
class DestroySelfAfterSeconds : public Component {
public:
    /// Seconds it counts down while enabled before destroying its object.
    float lifetime = 0;

private:
    void OnUpdate() override;
};

/// Destroys its object a fixed time after its creation.
class DieAfterTime : public Component {
public:
    /// Seconds after its creation at which it destroys its object.
    float lifetime = 1;

private:
    void OnCreated() override;
};
