#pragma once

#include "core/maths/Vectors.h"

#include <atomic>
#include <cstdint>

/// Where chance comes from. Not for secrets: those come from `core/crypto`.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    virtual uint32_t NextBits() = 0;
    /// From 0 to 1, both included.
    virtual float NextValue();
    /// From `min` up to but not including `max`, which is greater.
    virtual int NextInRange(int min, int max);
};

/// A generator that gives the same numbers for the same seed on every machine. Any thread may use it.
class SeededRandom : public IRandomSource {
public:
    explicit SeededRandom(uint64_t seed) : _state(seed) {}

    void Seed(uint64_t seed) { _state = seed; }
    uint32_t NextBits() override;

private:
    std::atomic<uint64_t> _state;
};

/// The seed of the stream that only decorates, made from the seed of the game's stream, so that one seed still
/// replays a whole run.
uint64_t CosmeticSeed(uint64_t seed);

/// Draws from the platform's random source: the chance that decides what the game deals (customers, drops, tips,
/// rewards). Chance that only decorates draws from `CosmeticRandom`.
namespace Random {

/// From 0 to 1, both included.
float Value();
/// Both ends are included.
float Range(float min, float max);
/// `max` is excluded. An empty range gives `min`.
int Range(int min, int max);
/// Any 32-bit value.
int32_t Int32();
uint32_t UInt32();
Vector3 InsideUnitSphere();

} // namespace Random

/// Draws from the platform's cosmetic source: the burst of flying icons, a camera's shake, which line a customer says.
/// It is a stream of its own, so that a window or an icon more never changes what `Random` deals next.
namespace CosmeticRandom {

/// From 0 to 1, both included.
float Value();
/// Both ends are included.
float Range(float min, float max);
/// `max` is excluded. An empty range gives `min`.
int Range(int min, int max);
Vector3 InsideUnitSphere();

} // namespace CosmeticRandom
