/*
 * Reads the keys of a track from text and works out the track's value at a time. KeyText splits
 * the text, ReadKey makes a key of each entry, and one bad entry fails the whole text. Evaluate
 * blends the two keys around a time, which needs them in order of time, and ValueAt applies the
 * result to the resting value if the track is relative.
 */
#include "engine/animation/clips/AnimationTrack.h"

#include "core/maths/Color.h"
#include "core/reflection/Describe.h"
#include "engine/animation/curves/KeyText.h"

#include <algorithm>

namespace {

std::optional<Vector4> ReadNumbers(const std::vector<float>& numbers) {
    if (numbers.empty() || std::ssize(numbers) > Vector4::length())
        return std::nullopt;
    // A single number fills all four places, but places missing after several become 1: "2" gives
    // 2 2 2 2, and "1.2 0.8" gives 1.2 0.8 1 1.
    Vector4 value(numbers.size() == 1 ? numbers[0] : 1);
    std::ranges::copy(numbers, &value.x);
    return value;
}

std::optional<AnimationKeys::Key> ReadKey(const KeyText& entry) {
    AnimationKeys::Key key;
    std::optional<Vector4> value = ReadNumbers(entry.numbers);
    for (const std::string& word : entry.words) {
        if (const std::optional<Ease> ease = ParseEnum<Ease>(word)) {
            key.ease = *ease;
        } else if (value) { // NOLINT(bugprone-branch-clone): a word after the numbers, which only an ease may be
            return std::nullopt;
        } else if (word == "true" || word == "false") {
            key.isSwitch = true;
            value = Vector4(word == "true" ? 1 : 0);
        } else if (const std::optional<Color> color = Color::Parse(word)) {
            value = Vector4(color->r, color->g, color->b, color->a);
        } else {
            return std::nullopt;
        }
    }
    if (!entry.time || !value)
        return std::nullopt;
    key.time = *entry.time;
    key.value = *value;
    return key;
}

bool ReadKeys(AnimationKeys& keys, std::string_view text) {
    keys = {};
    for (const KeyText& entry : KeyText::Parse(text).value_or(std::vector<KeyText>())) {
        const std::optional<AnimationKeys::Key> key = ReadKey(entry);
        if (!key)
            return false;
        keys.keys.push_back(*key);
    }
    return !keys.keys.empty();
}

} // namespace

DESCRIBE(AnimationKeys).FromText<&ReadKeys>();

DESCRIBE(AnimationTrack)
    .Field("path", &AnimationTrack::path)
    .Field("property", &AnimationTrack::property, FieldFlags::Required)
    .Field("keys", &AnimationTrack::keys)
    .Field("relative", &AnimationTrack::relative);

Vector4 AnimationKeys::Evaluate(float time) const {
    // The search finds the first key strictly after the time, so the span divided by below is
    // above zero, and of two keys at the same time the later one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.empty() ? Vector4() : next->value;

    const Key& from = *std::prev(next);
    // A switch holds the value before it until its own time: "0: false, 0.5: true" is still false
    // at 0.49.
    if (next == keys.end() || next->isSwitch)
        return from.value;
    return glm::mix(from.value, next->value, Eased(next->ease, (time - from.time) / (next->time - from.time)));
}

Vector4 AnimationTrack::ValueAt(float time, Vector4 rest) const {
    const Vector4 value = keys.Evaluate(time);
    if (!relative)
        return value;
    // With a rest of 2 and a key of 1.5, a scale becomes 3 and any other property 3.5.
    return property == "scale" ? rest * value : rest + value;
}
