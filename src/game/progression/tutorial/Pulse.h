#pragma once

#include <optional>

/// Swings from 0 up to 1 and back again, for things that grow and shrink to catch the eye.
class Pulse {
public:
    /// Moves on by this frame's game time. Gives nothing on a frame in which it turns round.
    std::optional<float> Advance(float halfPeriod);

private:
    float _counter = 0;
    bool _isRising = true;
};
