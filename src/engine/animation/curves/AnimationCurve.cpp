/*
 * Builds curves from text or keys and evaluates them as cubic pieces. ReadCurve collects keys and
 * options from the entries of KeyText, and the constructor sorts the keys, which the search in
 * Evaluate relies on. Evaluate wraps the time as the mode asks and then joins the two keys around
 * it.
 */
#include "engine/animation/curves/AnimationCurve.h"

#include "core/reflection/Describe.h"
#include "engine/animation/curves/KeyText.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace {

void Straighten(std::vector<Keyframe>& keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // The slope of the straight line serves both ends of the piece: from 1 at time 0 to 1.1 at
        // 0.4 it is 0.25. Keys at the same time get 0 instead of a division by zero.
        keys[i - 1].outTangent = keys[i].inTangent = span == 0 ? 0 : (keys[i].value - keys[i - 1].value) / span;
    }
}

bool ReadCurve(AnimationCurve& curve, std::string_view text) {
    const auto entries = KeyText::Parse(text);
    if (!entries)
        return false;

    // The keys are gathered apart from `curve`, which stays as it was if an entry is refused.
    std::vector<Keyframe> keys;
    WrapMode wrap = WrapMode::Clamp;
    for (const auto& [time, numbers, words] : *entries) {
        const std::string option = !time && numbers.empty() && words.size() == 1 ? words[0] : "";
        if (time && words.empty() && numbers.size() == 1)
            keys.push_back({*time, numbers[0]});
        else if (time && words.empty() && numbers.size() == 3)
            keys.push_back({*time, numbers[0], numbers[1], numbers[2]});
        else if (option == "Linear")
            Straighten(keys);
        else if (const std::optional<WrapMode> mode = ParseEnum<WrapMode>(option))
            wrap = *mode;
        else
            return false;
    }
    curve = AnimationCurve(std::move(keys), wrap);
    return true;
}

} // namespace

DESCRIBE_ENUM(WrapMode, Clamp, Loop, PingPong);
DESCRIBE(AnimationCurve).FromText<&ReadCurve>();

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, WrapMode wrap) : _keys(std::move(keys)), _wrap(wrap) {
    // A stable sort keeps keys of equal time in the order given. Such a pair makes a step, and the
    // second one holds from that time on.
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({Keyframe{0, value}});
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    std::vector<Keyframe> keys{{startTime, startValue}, {endTime, endValue}};
    Straighten(keys);
    return AnimationCurve(std::move(keys));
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
    // Tangents are slopes per unit of time, while the piece runs from 0 to 1, so they are scaled
    // by its span: a slope of 2 over a span of 3 becomes 6.
    return glm::hermite(glm::vec1(from.value), glm::vec1(from.outTangent * span), glm::vec1(next->value),
                        glm::vec1(next->inTangent * span), (time - from.time) / span)
        .x;
}

float AnimationCurve::WrapTime(float time) const {
    const float start = _keys.front().time;
    const float length = _keys.back().time - start;
    // A single key, or keys all at one time, leave no length to take a remainder by.
    if (_wrap == WrapMode::Clamp || length <= 0)
        return time;
    // The end itself wraps to the start: with keys from 1 to 3, time 3 gives 1.
    if (_wrap == WrapMode::Loop)
        return start + glm::mod(time - start, length);
    // Folds every second lap back. With keys from 0 to 1, time 1.25 gives 0.75, and -0.25 gives
    // 0.25.
    return start + length - std::abs(glm::mod(time - start, 2 * length) - length);
}
