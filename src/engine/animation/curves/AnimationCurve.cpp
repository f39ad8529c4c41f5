#include "engine/animation/curves/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, WrapMode wrap) : _keys(std::move(keys)), _wrap(wrap) {
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({Keyframe{0, value}});
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;

    time = WrapTime(time);
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin())
        return _keys.front().value;
    if (next == _keys.end())
        return _keys.back().value;

    const Keyframe& from = *std::prev(next);
    const float span = next->time - from.time;
    return glm::hermite(glm::vec1(from.value), glm::vec1(from.outTangent * span), glm::vec1(next->value),
                        glm::vec1(next->inTangent * span), (time - from.time) / span)
        .x;
}

float AnimationCurve::WrapTime(float time) const {
    const float start = _keys.front().time;
    const float length = _keys.back().time - start;
    if (_wrap == WrapMode::Clamp || length <= 0)
        return time;
    if (_wrap == WrapMode::Loop)
        return start + glm::mod(time - start, length);
    return start + length - std::abs(glm::mod(time - start, 2 * length) - length);
}
