#include "platform/Random.h"

#include "core/maths/Maths.h"
#include "platform/Platform.h"

#include <cmath>

namespace {

Vector2 OnUnitCircle() {
    const float angle = Random::Range(0.0f, 2 * Maths::Pi);
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

float IRandomSource::NextValue() {
    constexpr uint32_t LargestExactFloat = (1 << 24) - 1;
    return static_cast<float>(NextBits() & LargestExactFloat) / LargestExactFloat;
}

int IRandomSource::NextInRange(int min, int max) {
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() * count >> 32));
}

uint32_t SeededRandom::NextBits() {
    // SplitMix64: its whole state is one counter, so threads can share it without a lock.
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

float Random::Value() {
    return Platform::RandomSource().NextValue();
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int max) {
    return min < max ? Platform::RandomSource().NextInRange(min, max) : min;
}

int32_t Random::Int32() {
    return static_cast<int32_t>(UInt32());
}

uint32_t Random::UInt32() {
    return Platform::RandomSource().NextBits();
}

Vector3 Random::InsideUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const Vector2 around = OnUnitCircle() * std::sqrt(1 - height * height);
    return Vector3(around.x, height, around.y) * std::cbrt(Value());
}
