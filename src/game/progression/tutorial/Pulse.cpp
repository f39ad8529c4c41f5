/*
 * Runs a counter up and down between 0 and halfPeriod.
 */
#include "game/progression/tutorial/Pulse.h"

#include "engine/scene/Time.h"

std::optional<float> Pulse::Advance(float halfPeriod) {
    // A step may overshoot either end; the next call puts the counter back.
    if (_isRising ? _counter >= halfPeriod : _counter <= 0) {
        _counter = _isRising ? halfPeriod : 0;
        _isRising = !_isRising;
        return std::nullopt;
    }
    _counter += _isRising ? Time::DeltaTime() : -Time::DeltaTime();
    return _counter / halfPeriod;
}
