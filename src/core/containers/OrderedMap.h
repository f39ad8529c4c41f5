/*
 * Pairs a linked list, which holds the entries in insertion order, with a hash index from each key
 * to its place in that list. Lookups go through the index and walks through the list. Both must
 * hold the same keys, so whatever adds or removes an entry changes the two together. List
 * iterators survive changes to other entries, which is what lets the index store them.
 */
#pragma once

#include "core/containers/KeyHash.h"

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <vector>

[[noreturn]] void ThrowKeyNotFound();

/// A hash map that is walked in insertion order. Overwriting keeps an entry's place, and entries never move.
template <class Key, class Mapped>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Mapped>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A repeated key keeps its first place and takes its last value: {a,1}, {b,2}, {a,3} gives
        // a=3, b=2.
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }
    // The index is rebuilt, since copied iterators would still point into the other map's list.
    OrderedMap(const OrderedMap& other) : _entries(other._entries) {
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry)
            _index.emplace(entry->first, entry);
    }
    // Moving a list hands over its nodes, so the iterators in the moved index stay valid.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    /// The value under `key`, added as a default if it is missing.
    Mapped& operator[](const Key& key) {
        if (Mapped* value = Find(key))
            return *value;
        return Append(key, Mapped());
    }

    /// Returns false, and changes nothing, if the key is already there.
    bool TryAdd(const Key& key, Mapped value) {
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
    }

    bool Remove(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end())
            return false;
        // Taken out before the index entry that holds it is erased. `key` may refer into the list
        // entry itself, so that goes last, when the key is no longer needed.
        const iterator entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }

    void Clear() {
        _index.clear();
        _entries.clear();
    }

    /// Null if the key is missing.
    Mapped* Find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const Mapped* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    /// Throws if the key is missing.
    Mapped& At(const Key& key) {
        Mapped* value = Find(key);
        if (!value)
            ThrowKeyNotFound();
        return *value;
    }
    const Mapped& At(const Key& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    // Returns a copy, so changing the result leaves the map as it was.
    Mapped GetOr(const Key& key, Mapped fallback = {}) const {
        const Mapped* value = Find(key);
        return value ? *value : fallback;
    }

    bool Contains(const Key& key) const { return _index.contains(key); }

    /// Copies, for loops that change the map.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const value_type& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<Mapped> Values() const {
        std::vector<Mapped> values;
        for (const value_type& entry : _entries)
            values.push_back(entry.second);
        return values;
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    // The key must be missing. Otherwise the list would gain a second entry while the index kept
    // pointing to the first.
    Mapped& Append(const Key& key, Mapped value) {
        const iterator entry = _entries.emplace(_entries.end(), key, std::move(value));
        _index.emplace(key, entry);
        return entry->second;
    }

    std::list<value_type> _entries;
    std::unordered_map<Key, iterator, KeyHash> _index;
};
