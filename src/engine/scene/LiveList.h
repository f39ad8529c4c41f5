#pragma once

#include "core/object/GameStatic.h"

#include <span>
#include <vector>

/// One component's place among the live components of its class, which it joins when enabled and leaves when
/// disabled. Both take constant time, so the list is in no particular order.
template <class T>
class LiveList {
public:
    /// Valid until a component joins or leaves.
    static std::span<T* const> All() { return _components; }

    void Join(T& component) {
        _index = _components.size();
        _components.push_back(&component);
        _places.push_back(this);
    }

    void Leave() {
        _components[_index] = _components.back();
        _places[_index] = _places.back();
        _places[_index]->_index = _index;
        _components.pop_back();
        _places.pop_back();
    }

private:
    static inline GameStatic<std::vector<T*>> _components;
    static inline GameStatic<std::vector<LiveList*>> _places;

    std::size_t _index = 0;
};
