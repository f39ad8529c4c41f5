#pragma once

#include <vector>

/// What a curve gives before its first key and after its last.
enum class WrapMode { Clamp, Loop, PingPong };

/// A point of a curve, with the slopes at which the curve arrives and leaves.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A designer's function of one number: cubic pieces through keys.
/// In content, "time: value" keys with flat tangents unless two slopes follow, then any of Linear, Loop and PingPong:
/// "0: 0, 1: 1", "0: 0 4 4, 0.5: 1, 1: 0 -4 -4", "0: 1, 0.4: 1.1, Linear, PingPong".
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys, WrapMode wrap = WrapMode::Clamp);

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Two keys with flat tangents.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// A curve without keys gives 0.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    WrapMode Wrap() const { return _wrap; }

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> _keys;
    WrapMode _wrap = WrapMode::Clamp;
};
