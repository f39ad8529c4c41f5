#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

/// What the handles of one task share, apart from its value. The first outcome given is the one that holds.
class TaskStateBase {
public:
    ~TaskStateBase();

    bool IsDone() const { return _done; }
    bool IsCanceled() const;
    /// The failure of a finished task, or null.
    std::exception_ptr Error() const;
    void Wait() const;
    /// Calls `continuation` on the finishing thread, or at once if the task has finished.
    void WhenDone(std::function<void()> continuation);

    void Fail(std::exception_ptr error);
    void Cancel();
    /// Has a failure that nobody looks at logged, so that a task started and forgotten cannot fail silently.
    void LogIfIgnored() { _logIfIgnored = true; }

protected:
    /// True for the one caller that may now store the outcome and call `Publish`.
    bool Claim() { return !_claimed.exchange(true); }
    void Publish();

private:
    std::mutex _mutex;
    std::atomic<bool> _claimed = false;
    std::atomic<bool> _done = false;
    mutable std::atomic<bool> _logIfIgnored = false;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _continuations;
};

template <typename T>
class TaskState : public TaskStateBase {
public:
    template <typename... Value>
    void Succeed(Value&&... result) {
        if (!Claim())
            return;
        value.emplace(std::forward<Value>(result)...);
        Publish();
    }

    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};
