#pragma once

#include "core/tasks/MainThread.h"
#include "core/tasks/TaskState.h"

#include <coroutine>
#include <memory>

template <typename T>
class TaskSource;
template <typename T>
class TaskPromise;

/// A copyable handle on work that ends in a value or an exception.
///
/// As a coroutine's return type it runs at once up to its first unfinished `co_await`, and goes on from
/// `MainThread::Pump()` whether or not the handle is kept. It belongs to no object: take parameters by value, and
/// after each `co_await` check that whatever may have been destroyed meanwhile is still there.
template <typename T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    /// A task that has already succeeded.
    template <typename... Value>
    static Task FromResult(Value&&... value) {
        TaskSource<T> source;
        source.SetResult(std::forward<Value>(value)...);
        return source.GetTask();
    }

    bool IsDone() const { return _state->IsDone(); }
    /// Finished with an exception, a cancellation included.
    bool IsFaulted() const { return Error() != nullptr; }
    bool IsCanceled() const { return _state->IsCanceled(); }
    std::exception_ptr Error() const { return _state->Error(); }

    /// Blocks until the task has finished. Not for a coroutine's task on the main thread, which needs the pump.
    void Wait() const { _state->Wait(); }

    /// Waits, then gives the value or rethrows the exception.
    T Result() const {
        Wait();
        if (const std::exception_ptr error = Error())
            std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>)
            return *_state->value;
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> coroutine) const { _state->WhenDone(MainThread::Park(coroutine)); }
    T await_resume() const { return Result(); }

private:
    friend class TaskSource<T>;
    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskState<T>> _state;
};

/// Finishes a task by hand, from any thread. Copies share the task, and the first outcome holds.
template <typename T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <typename... Value>
    void SetResult(Value&&... value) const {
        _state->Succeed(std::forward<Value>(value)...);
    }
    void SetException(std::exception_ptr error) const { _state->Fail(std::move(error)); }
    void SetCanceled() const { _state->Cancel(); }

protected:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

template <typename T>
class TaskPromiseBase : public TaskSource<T> {
public:
    TaskPromiseBase() { this->_state->LogIfIgnored(); }
    /// Has an effect only on a coroutine that is abandoned.
    ~TaskPromiseBase() { this->SetCanceled(); }

    Task<T> get_return_object() { return this->GetTask(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->SetException(std::current_exception()); }
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    TaskPromise() = default;
    void return_value(T value) { this->SetResult(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    TaskPromise() = default;
    void return_void() { SetResult(); }
};
