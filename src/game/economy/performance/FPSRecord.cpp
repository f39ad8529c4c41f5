/*
 * Gathers frame times into a count, a total and the extremes, from which the averages are derived
 * on request.
 */
#include "game/economy/performance/FPSRecord.h"

#include "platform/Platform.h"

#include <algorithm>

FPSRecord::FPSRecord() : _initialBatteryLevel(Platform::Device().BatteryLevel()) {}

void FPSRecord::RecordFrame(float deltaTime) {
    ++_samples;
    _totalDeltaTime += deltaTime;
    const float fps = 1 / deltaTime;
    _minFPS = std::min(_minFPS.value_or(fps), fps);
    _maxFPS = std::max(_maxFPS.value_or(fps), fps);
}

std::optional<float> FPSRecord::AverageFPS() const {
    if (_samples == 0)
        return std::nullopt;
    // Averages the frame times, not the rates: frames of 0.01 s and 0.03 s average 0.02 s, which
    // gives 50 FPS, not the 67 that averaging 100 and 33 would give.
    return 1 / (_totalDeltaTime / static_cast<float>(_samples));
}

float FPSRecord::BatteryPercentageUsage() const {
    // Charging since the start would make the difference negative, so it is reported as 0.
    return _initialBatteryLevel < 0 ? -1 : std::max(0.0f, _initialBatteryLevel - Platform::Device().BatteryLevel());
}
