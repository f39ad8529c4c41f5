/*
 * Shapes 32-bit draws into floats, ranges and points in a sphere. `Random` and `CosmeticRandom`
 * run the same helpers on two different platform sources. The number and order of draws are part
 * of the result: one more or one fewer shifts everything that a seed gives afterwards.
 */
#include "platform/Random.h"

#include "core/maths/Maths.h"
#include "platform/Platform.h"

#include <cmath>

namespace {

float RangeFrom(IRandomSource& source, float min, float max) {
    return std::lerp(min, max, source.NextValue());
}

int RangeFrom(IRandomSource& source, int min, int max) {
    // An empty range draws nothing, so it does not advance the stream.
    return min < max ? source.NextInRange(min, max) : min;
}

Vector3 InsideUnitSphereFrom(IRandomSource& source) {
    // An even height and an even angle spread points evenly over the sphere's surface; at height
    // 0.6 the circle around the axis has radius 0.8.
    const float height = RangeFrom(source, -1.0f, 1.0f);
    const float angle = RangeFrom(source, 0.0f, 2 * Maths::Pi);
    const Vector2 around = Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - height * height);
    // The cube root spreads points evenly through the volume: an eighth of it lies within radius
    // 0.5, and a draw of 0.125 gives 0.5.
    return Vector3(around.x, height, around.y) * std::cbrt(source.NextValue());
}

} // namespace

float IRandomSource::NextValue() {
    constexpr uint32_t LargestExactFloat = (1 << 24) - 1;
    // A float holds every integer of 24 bits exactly, so the largest draw gives exactly 1.
    return static_cast<float>(NextBits() & LargestExactFloat) / LargestExactFloat;
}

int IRandomSource::NextInRange(int min, int max) {
    // Widened first, because the distance between two ints can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    // Scales the draw to the range: with 0 to 10, 0x80000000 gives 5 and 0xFFFFFFFF gives 9, so
    // `max` is never reached.
    return static_cast<int>(min + static_cast<int64_t>(NextBits() * count >> 32));
}

// The atomic addition gives each call its own counter value, but which thread gets which depends
// on timing.
uint32_t SeededRandom::NextBits() {
    // SplitMix64: its whole state is one counter, so threads can share it without a lock.
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

uint64_t CosmeticSeed(uint64_t seed) {
    // A start hashed from the seed: both streams run through the same long cycle, from points far apart.
    SeededRandom mixer(seed);
    // A statement of its own fixes which draw becomes the high half; the operands of `|` have no
    // set order.
    const uint64_t high = mixer.NextBits();
    return high << 32 | mixer.NextBits();
}

float Random::Value() {
    return Platform::RandomSource().NextValue();
}

float Random::Range(float min, float max) {
    return RangeFrom(Platform::RandomSource(), min, max);
}

int Random::Range(int min, int max) {
    return RangeFrom(Platform::RandomSource(), min, max);
}

int32_t Random::Int32() {
    return static_cast<int32_t>(UInt32());
}

uint32_t Random::UInt32() {
    return Platform::RandomSource().NextBits();
}

Vector3 Random::InsideUnitSphere() {
    return InsideUnitSphereFrom(Platform::RandomSource());
}

float CosmeticRandom::Value() {
    return Platform::CosmeticRandomSource().NextValue();
}

float CosmeticRandom::Range(float min, float max) {
    return RangeFrom(Platform::CosmeticRandomSource(), min, max);
}

int CosmeticRandom::Range(int min, int max) {
    return RangeFrom(Platform::CosmeticRandomSource(), min, max);
}

Vector3 CosmeticRandom::InsideUnitSphere() {
    return InsideUnitSphereFrom(Platform::CosmeticRandomSource());
}
