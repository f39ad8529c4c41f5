#pragma once

#include <cstddef>
#include <functional>
#include <utility>

constexpr std::size_t CombineHashes(std::size_t first, std::size_t second) {
    constexpr std::size_t Prime = 1000003;
    return first * Prime ^ second;
}

/// Hashes a key by its own `Hash()`, as a pair or a grid cell, or by `std::hash`.
struct KeyHash {
    template <class Key>
    std::size_t operator()(const Key& key) const {
        if constexpr (requires { key.Hash(); })
            return key.Hash();
        else if constexpr (requires { key.first, key.second; })
            return CombineHashes((*this)(key.first), (*this)(key.second));
        else if constexpr (requires { key.x, key.y; })
            return CombineHashes((*this)(key.x), (*this)(key.y));
        else
            return std::hash<Key>{}(key);
    }
};
