#pragma once

#include "engine/scene/Component.h"

#include <limits>

/// Fades its renderer out. The object stays.
class FadeOverTime : public Component {
public:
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
    float lifetime = 0;

private:
    void OnUpdate() override;
};

/// Destroys its object a fixed time after its creation.
class DieAfterTime : public Component {
public:
    float lifetime = 1;

private:
    void OnCreated() override;
};
