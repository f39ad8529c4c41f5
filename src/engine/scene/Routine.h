#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

class RoutineState;

/// What a routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
};

/// Resumes after the updates of the next frame.
constexpr Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Scaled time. Even zero seconds yields a frame.
constexpr Wait WaitSeconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
/// Runs on while the time scale is zero.
constexpr Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
constexpr Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
/// Resumes after this frame's late updates and layout.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A timed sequence: a coroutine that runs once it is given to `Component::StartRoutine` or awaited by another.
/// It can await a `Wait`, another `Routine`, and any copyable handle with `IsDone()`: a routine's handle, a scene
/// load, a `Task`. It awaits a copy, so the handle awaited may belong to an object that is destroyed meanwhile.
/// It takes its parameters by value and is never a capturing lambda. To wait for a condition, loop on `NextFrame`.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RoutineState;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

class Routine::promise_type {
    struct WaitAwaiter {
        bool await_ready() const { return false; }
        void await_suspend(Handle routine) const { routine.promise().Suspend(wait); }
        void await_resume() const {}

        Wait wait;
    };

    struct NestedAwaiter {
        bool await_ready() const { return false; }
        void await_suspend(Handle routine) const { routine.promise().Enter(nested); }
        void await_resume() const;

        Handle nested;
    };

    /// Keeps its own copy of the operation, a handle that shares the operation's state, so that it stays valid
    /// when whoever held the awaited one is gone.
    template <class Operation>
    struct PollAwaiter {
        bool await_ready() const { return operation.IsDone(); }
        void await_suspend(Handle routine) const { routine.promise().Poll(&operation, &IsDone); }
        auto await_resume() const {
            if constexpr (requires { operation.Result(); })
                return operation.Result();
        }
        static bool IsDone(const void* operation) { return static_cast<const Operation*>(operation)->IsDone(); }

        Operation operation;
    };

public:
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { _error = std::current_exception(); }

    // An awaiter lives in the routine's frame until the end of the `co_await` expression.
    WaitAwaiter await_transform(Wait wait) const { return {wait}; }
    NestedAwaiter await_transform(const Routine& nested) const { return {nested._handle}; }
    template <class Operation>
    requires requires(const Operation& operation) {
        operation.IsDone();
    } && std::is_copy_constructible_v<Operation> PollAwaiter<Operation> await_transform(const Operation& operation)
    const { return {operation}; }

private:
    friend class RoutineState;

    void Suspend(Wait wait);
    void Enter(Handle nested);
    void Poll(const void* operation, bool (*isDone)(const void*));

    RoutineState* _state = nullptr;
    Handle _parent;
    std::exception_ptr _error;
};

/// Refers to a started routine. It is true while the routine runs, and may outlive it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsDone() const;
    explicit operator bool() const { return !IsDone(); }
    /// Does nothing if it is done. A routine that stops itself goes on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> _state;
};
