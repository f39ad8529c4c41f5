#pragma once

#include <deque>
#include <type_traits>
#include <vector>

/// `std::vector<bool>` has no addressable elements, which descriptions need.
template <class T>
using ArrayStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

/// A sequence that a save file holds as a plain array, where a `std::vector` would be held as a list.
template <class T>
class Array : public ArrayStorage<T> {
    using Storage = ArrayStorage<T>;

public:
    using Storage::Storage;
};
