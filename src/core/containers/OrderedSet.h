/*
 * Keeps the keys in a linked list, in insertion order, and a hash index from each key to its place
 * there, so that lookup and removal need no walk. Each key is stored twice, and both copies must
 * come and go together.
 */
#pragma once

#include "core/containers/KeyHash.h"

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <vector>

/// A hash set that is walked in insertion order.
template <class Key>
class OrderedSet {
public:
    using value_type = Key;
    using const_iterator = typename std::list<Key>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) { AddAll(keys); }
    // Adding the keys one by one gives this set an index into its own list; copied iterators would
    // point into the other's.
    OrderedSet(const OrderedSet& other) { AddAll(other); }
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(const OrderedSet& other) { return *this = OrderedSet(other); }
    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    /// Returns false if the key was already there.
    bool Add(const Key& key) {
        if (Contains(key))
            return false;
        // The list insertion comes first because its result is what the index stores.
        _index.emplace(key, _keys.insert(_keys.end(), key));
        return true;
    }

    template <class Range>
    void AddAll(const Range& keys) {
        for (const auto& key : keys)
            Add(key);
    }

    bool Remove(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end())
            return false;
        // Copied out, because erasing the index entry destroys the iterator it holds.
        const const_iterator place = found->second;
        _index.erase(found);
        _keys.erase(place);
        return true;
    }

    void Clear() {
        _index.clear();
        _keys.clear();
    }

    bool Contains(const Key& key) const { return _index.contains(key); }
    /// A copy, for loops that change the set.
    std::vector<Key> ToVector() const { return {begin(), end()}; }

    std::size_t size() const { return _keys.size(); }
    bool empty() const { return _keys.empty(); }
    const_iterator begin() const { return _keys.begin(); }
    const_iterator end() const { return _keys.end(); }

    // Compares the lists, so {1, 2} and {2, 1} differ.
    bool operator==(const OrderedSet& other) const { return _keys == other._keys; }

private:
    std::list<Key> _keys;
    std::unordered_map<Key, const_iterator, KeyHash> _index;
};
