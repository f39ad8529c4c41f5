#pragma once

#include <span>

/// Turns a stereo mix down at once when it would clip, and lets it back up slowly.
class Limiter {
public:
    static constexpr float Ceiling = 0.95f;

    void Process(std::span<float> samples);

private:
    float _peak = 0;
};
