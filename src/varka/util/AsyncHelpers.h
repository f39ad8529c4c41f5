#pragma once

#include "core/Exception.h"
#include "core/tasks/MainThread.h"
#include "core/tasks/Task.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

/// Waiting on the calling thread for work that is written to be awaited.
namespace Varka::AsyncHelpers {

/// Runs posted calls on the one thread that waits in its message loop.
class ExclusiveSynchronizationContext : public std::enable_shared_from_this<ExclusiveSynchronizationContext> {
public:
    /// Any thread may post. Once the loop has been closed, calls go to the main thread's pump instead.
    void Post(std::function<void()> callback);
    /// Always throws NotSupportedException: the waiting thread cannot be entered from outside.
    void Send(const std::function<void()>& callback);
    ExclusiveSynchronizationContext& CreateCopy() { return *this; }

    /// Runs posted calls in order until the end marker; rethrows the failure of the awaited work as soon as it is
    /// known.
    void BeginMessageLoop();
    /// Posts the end marker.
    void EndMessageLoop();
    /// Hands what is still queued to the main thread's pump, as later posts will be.
    void Close();

    /// The failure of the awaited work, or none.
    std::exception_ptr ObjectException;

private:
    bool _done = false;
    bool _closed = false;
    std::mutex _lock;
    std::condition_variable _pendingObjects;
    std::deque<std::function<void()>> _objects;
};

namespace Internal {

template <typename T>
using Outcome = std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>>;

/// Keeps the task's outcome, then ends the loop. It resumes on the waiting thread, where the loop runs it.
template <typename T>
Task<> AwaitWork(Task<T> task, std::shared_ptr<ExclusiveSynchronizationContext> context,
                 std::shared_ptr<Outcome<T>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            outcome->emplace();
        } else {
            outcome->emplace(co_await task);
        }
    } catch (...) {
        context->ObjectException = std::current_exception();
    }
    context->EndMessageLoop();
}

/// Has the coroutines that suspend on this thread resumed by the context, for as long as it lives.
class ThreadResumerScope {
public:
    explicit ThreadResumerScope(std::shared_ptr<ExclusiveSynchronizationContext> context);
    ~ThreadResumerScope();
    ThreadResumerScope(const ThreadResumerScope&) = delete;

private:
    std::shared_ptr<ExclusiveSynchronizationContext> _context;
    MainThread::Resumer _previous;
};

} // namespace Internal

/// Starts `work` on the calling thread and waits there until its task ends, running on this thread the
/// continuations that the work left here; a main-thread caller is not stalled waiting for its own pump. Gives the
/// task's value, or rethrows its failure.
template <typename T>
T RunSync(const std::function<Task<T>()>& work) {
    const auto context = std::make_shared<ExclusiveSynchronizationContext>();
    const auto outcome = std::make_shared<Internal::Outcome<T>>();
    {
        const Internal::ThreadResumerScope scope(context);
        context->Post([&work, context, outcome] {
            std::optional<Task<T>> task;
            try {
                task = work();
            } catch (...) {
                context->ObjectException = std::current_exception();
                context->EndMessageLoop();
                return;
            }
            Internal::AwaitWork<T>(std::move(*task), context, outcome);
        });
        context->BeginMessageLoop();
    }
    if constexpr (!std::is_void_v<T>)
        return std::move(**outcome);
}

inline void RunSync(const std::function<Task<>()>& work) {
    RunSync<void>(work);
}

} // namespace Varka::AsyncHelpers
