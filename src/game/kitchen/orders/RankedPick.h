#pragma once

#include "platform/Random.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

/// Picks the candidate of the least rank. One random number breaks ties, by its remainder for each item id.
template <class Candidate, class Rank>
class RankedPick {
public:
    void Offer(const Candidate& candidate, Rank rank, int itemId) {
        const std::pair key(rank, itemId == 0 ? _draw : _draw % itemId);
        if (_best && _bestKey <= key)
            return;
        _best = candidate;
        _bestKey = key;
    }

    /// Nothing if nothing was offered.
    const std::optional<Candidate>& Best() const { return _best; }

private:
    std::int64_t _draw = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    std::optional<Candidate> _best;
    std::pair<Rank, std::int64_t> _bestKey{};
};
