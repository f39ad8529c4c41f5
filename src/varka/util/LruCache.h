#pragma once

#include "core/Exception.h"

#include <functional>
#include <list>
#include <mutex>
#include <unordered_map>

namespace Varka {

/// A map of bounded size that forgets the entry used longest ago. Any thread may use it.
template <typename TKey, typename TValue, typename Hash = std::hash<TKey>>
class LruCache {
public:
    /// Throws ArgumentException unless `maxEntries` is above zero.
    explicit LruCache(int maxEntries) : _maxEntries(maxEntries) {
        if (maxEntries <= 0)
            throw ArgumentException("maxEntries must be greater than zero.");
    }

    void AddOrUpdate(const TKey& key, TValue value) {
        const std::lock_guard lock(_cacheLock);
        if (const auto found = _cache.find(key); found != _cache.end()) {
            found->second->second = std::move(value);
            Touch(found->second);
            return;
        }
        while (std::ssize(_cache) >= _maxEntries)
            _cache.erase(EvictOldest());
        _lruList.emplace_front(key, std::move(value));
        _cache.emplace(key, _lruList.begin());
    }

    bool TryGetValue(const TKey& key, TValue& value) {
        const std::lock_guard lock(_cacheLock);
        const auto found = _cache.find(key);
        if (found == _cache.end()) {
            value = TValue();
            return false;
        }
        Touch(found->second);
        value = found->second->second;
        return true;
    }

    /// The factory runs outside the lock: two threads that miss one key both call it, and the later result stays.
    /// A factory that throws adds nothing.
    TValue GetOrAdd(const TKey& key, const std::function<TValue(const TKey&)>& factory) {
        TValue value;
        if (TryGetValue(key, value))
            return value;
        value = factory(key);
        AddOrUpdate(key, value);
        return value;
    }

    void Evict(const TKey& key) {
        const std::lock_guard lock(_cacheLock);
        if (const auto found = _cache.find(key); found != _cache.end()) {
            _lruList.erase(found->second);
            _cache.erase(found);
        }
    }

    void Clear() {
        const std::lock_guard lock(_cacheLock);
        _cache.clear();
        _lruList.clear();
    }

    int Count() const {
        const std::lock_guard lock(_cacheLock);
        return int(_cache.size());
    }

    int MaxEntries() const { return _maxEntries; }

private:
    /// Most recently used first.
    using LruList = std::list<std::pair<TKey, TValue>>;

    void Touch(typename LruList::iterator item) { _lruList.splice(_lruList.begin(), _lruList, item); }

    /// The key of the entry used longest ago, which leaves the list; the default key when it is empty.
    TKey EvictOldest() {
        if (_lruList.empty())
            return TKey();
        TKey key = std::move(_lruList.back().first);
        _lruList.pop_back();
        return key;
    }

    mutable std::mutex _cacheLock;
    std::unordered_map<TKey, typename LruList::iterator, Hash> _cache;
    LruList _lruList;
    const int _maxEntries;
};

} // namespace Varka
