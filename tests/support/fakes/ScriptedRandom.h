#pragma once

#include "platform/Random.h"

#include <deque>
#include <mutex>
#include <vector>

/// Gives the results that were queued, then goes on from its seed.
class ScriptedRandom : public SeededRandom {
public:
    using SeededRandom::SeededRandom;

    /// The next results of `Random::Value`. A float `Random::Range` takes one as its fraction of the way.
    void QueueValues(const std::vector<float>& values);
    /// The next results of an integer `Random::Range`. Drawing one that is outside the range throws.
    void QueueInts(const std::vector<int>& values);
    /// The next results of `Random::Int32` and `Random::UInt32`.
    void QueueBits(const std::vector<uint32_t>& values);

    uint32_t NextBits() override;
    float NextValue() override;
    int NextInRange(int min, int max) override;

private:
    std::mutex _mutex;
    std::deque<float> _values;
    std::deque<int> _ints;
    std::deque<uint32_t> _bits;
};
