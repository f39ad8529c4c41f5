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

/// Draws from the platform's random source.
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
