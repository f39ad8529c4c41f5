#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace Varka {

/// An event that any thread may raise or subscribe to. Handlers run in the order they were added.
template <typename Args>
class CallbackList {
public:
    using Handler = std::function<void(const Args&)>;

    CallbackList() = default;
    CallbackList(const CallbackList& other) : _handlers(other.Handlers()) {}
    CallbackList& operator=(const CallbackList& other) {
        auto handlers = other.Handlers();
        const std::lock_guard lock(_mutex);
        _handlers = std::move(handlers);
        return *this;
    }

    /// Returns the id by which to remove the handler.
    int Add(Handler handler) {
        const std::lock_guard lock(_mutex);
        const int id = _handlers.empty() ? 1 : _handlers.rbegin()->first + 1;
        _handlers.emplace(id, std::move(handler));
        return id;
    }

    void Remove(int id) {
        const std::lock_guard lock(_mutex);
        _handlers.erase(id);
    }

    void Raise(const Args& args) const {
        for (const auto& [id, handler] : Handlers())
            handler(args);
    }

    std::map<int, Handler> Handlers() const {
        const std::lock_guard lock(_mutex);
        return _handlers;
    }

private:
    mutable std::mutex _mutex;
    std::map<int, Handler> _handlers;
};

} // namespace Varka
