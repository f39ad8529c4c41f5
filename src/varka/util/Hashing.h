#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace Varka {

/// One hash code for several values, so that objects that compare by their fields also hash by them.
namespace Hashing {

/// Combines in order: each step multiplies by 33 and XORs the next code, wrapping at 32 bits.
inline int32_t CombineHashes(std::span<const int32_t> hashes) {
    uint32_t result = 0;
    for (const int32_t hash : hashes)
        result = (result * 33u) ^ uint32_t(hash);
    return int32_t(result);
}

/// A missing value counts as 0.
template <typename T>
int32_t HashCodeOf(const T& value) {
    return int32_t(std::hash<T>{}(value));
}

template <typename T>
int32_t HashCodeOf(const std::optional<T>& value) {
    return value ? HashCodeOf(*value) : 0;
}

inline int32_t HashCodeOf(std::nullopt_t) {
    return 0;
}

inline int32_t HashCodeOf(std::nullptr_t) {
    return 0;
}

template <typename... Values>
int32_t Hash(const Values&... values) {
    const int32_t hashes[] = {0, HashCodeOf(values)...};
    return CombineHashes(std::span(hashes).subspan(1));
}

} // namespace Hashing
} // namespace Varka
