/*
 * Passes a request to stop from a source to its tokens through one shared state. Cancelling sets
 * the flag, wakes waiting threads and then cancels the linked followers in turn. Leaders refer
 * weakly to followers and followers strongly to leaders, so links form no ownership cycle.
 */
#include "core/tasks/Cancellation.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

struct CancellationState {
    void Cancel() {
        std::unique_lock lock(mutex);
        cancelled = true;
        // Taking the list out lets followers be cancelled after unlocking, and leaves a repeated
        // Cancel() nothing to pass on.
        const auto followers = std::exchange(linked, {});
        lock.unlock();

        changed.notify_all();
        for (const auto& follower : followers) {
            if (const auto alive = follower.lock())
                alive->Cancel();
        }
    }

    void Link(const std::shared_ptr<CancellationState>& follower) {
        const std::lock_guard lock(mutex);
        // Flag and list share the mutex, so a racing Cancel() either finds the follower listed or
        // is noticed here.
        if (cancelled)
            return follower->Cancel();
        // Keeps a long-lived leader from gathering entries for dead followers.
        std::erase_if(linked, [](const auto& other) { return other.expired(); });
        linked.push_back(follower);
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<bool> cancelled = false;
    std::vector<std::weak_ptr<CancellationState>> linked;
    /// Keeps a chain of linked sources whole when only its last link is still held.
    std::vector<std::shared_ptr<CancellationState>> leaders;
};

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceledException("The operation was canceled.");
}

bool CancellationToken::WaitFor(int milliseconds) const {
    const std::chrono::milliseconds duration(milliseconds);
    if (!_state) {
        std::this_thread::sleep_for(duration);
        return false;
    }
    std::unique_lock lock(_state->mutex);
    // Returns at once if already cancelled; otherwise the predicate absorbs spurious wake-ups and
    // supplies the result on timeout.
    return _state->changed.wait_for(lock, duration, [this] { return _state->cancelled.load(); });
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationState>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    for (const CancellationToken& token : tokens) {
        if (!token._state)
            continue;
        source._token._state->leaders.push_back(token._state);
        token._state->Link(source._token._state);
    }
    return source;
}

void CancellationSource::Cancel() {
    _token._state->Cancel();
}
