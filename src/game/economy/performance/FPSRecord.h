#pragma once

#include <optional>

/// The frame statistics of one stretch of time.
class FPSRecord {
public:
    FPSRecord();

    void RecordFrame(float deltaTime);

    int Samples() const { return _samples; }
    float SecondsOnScreen() const { return _totalDeltaTime; }
    // None before the first frame.
    std::optional<float> MinFPS() const { return _minFPS; }
    std::optional<float> MaxFPS() const { return _maxFPS; }
    std::optional<float> AverageFPS() const;
    /// The fraction of a full charge used since it began; -1 if the level was unknown then.
    float BatteryPercentageUsage() const;

private:
    float _initialBatteryLevel;
    int _samples = 0;
    float _totalDeltaTime = 0;
    std::optional<float> _minFPS;
    std::optional<float> _maxFPS;
};
