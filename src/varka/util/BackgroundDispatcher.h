#pragma once

#include "core/Exception.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Varka {

/// Hands queued items, in order, to one handler on a thread of its own.
template <typename T>
class BackgroundDispatcher {
public:
    static constexpr size_t MAX_QUEUE_SIZE = 100;

    /// Starts the worker at once. Throws ArgumentNullException without a handler.
    explicit BackgroundDispatcher(std::function<void(T&)> action) : _action(std::move(action)) {
        if (!_action)
            throw ArgumentNullException("action");
        _isRunning = true;
        _backgroundThread = std::thread([this] { Run(); });
    }
    BackgroundDispatcher(const BackgroundDispatcher&) = delete;
    ~BackgroundDispatcher() { Dispose(); }

    /// An item that finds the queue full is dropped; an item whose handler fails is passed over.
    void Dispatch(T data) {
        if (QueueSize() < MAX_QUEUE_SIZE) {
            const std::lock_guard lock(_queueLock);
            if (_queue.size() < MAX_QUEUE_SIZE)
                _queue.push_back(std::move(data));
        }
        Signal();
    }

    /// The worker still handles what was queued before, then ends.
    void Stop() {
        _shouldStop = true;
        Signal();
    }

    bool IsRunning() const { return _isRunning; }

    /// Stops, lets the worker drain the queue and waits for it.
    void Dispose() {
        if (_isDisposed.exchange(true))
            return;
        Stop();
        if (_backgroundThread.joinable())
            _backgroundThread.join();
    }

private:
    size_t QueueSize() {
        const std::lock_guard lock(_queueLock);
        return _queue.size();
    }

    void Signal() {
        const std::lock_guard lock(_eventLock);
        _signalled = true;
        _resetEvent.notify_one();
    }

    void WaitForSignal() {
        std::unique_lock lock(_eventLock);
        _resetEvent.wait(lock, [this] { return _signalled; });
        _signalled = false;
    }

    void Run() {
        for (;;) {
            const bool stopping = _shouldStop;
            Drain();
            if (stopping)
                break;
            WaitForSignal();
        }
        _isRunning = false;
    }

    void Drain() {
        for (;;) {
            std::unique_lock lock(_queueLock);
            if (_queue.empty())
                return;
            T item = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            try {
                _action(item);
            } catch (...) {
                // Nobody is waiting to be told, and the items behind it must still be handled.
            }
        }
    }

    std::function<void(T&)> _action;
    std::mutex _queueLock;
    std::deque<T> _queue;
    std::mutex _eventLock;
    std::condition_variable _resetEvent;
    bool _signalled = false;
    std::atomic<bool> _shouldStop = false;
    std::atomic<bool> _isRunning = false;
    std::atomic<bool> _isDisposed = false;
    std::thread _backgroundThread;
};

/// A dispatcher whose items are calls.
class BackgroundInvoker : public BackgroundDispatcher<std::function<void()>> {
public:
    BackgroundInvoker() : BackgroundDispatcher([](std::function<void()>& call) { call(); }) {}
};

} // namespace Varka
