#pragma once

#include "core/tasks/Cancellation.h"
#include "core/tasks/Task.h"

/// Runs blocking work away from the frames, each job on a thread of its own.
namespace Workers {

using Job = std::function<void(const CancellationToken&)>;

/// Starts a job that throws nothing. The token it gets is cancelled when `cancellation` is, and at quit.
void Start(Job job, const CancellationToken& cancellation = {});

/// Starts `work(token)` as `Start` does; the task ends in what it returns or throws. Work whose token is cancelled
/// early still runs, so that a pending write is not lost at quit.
template <typename Work, typename T = std::invoke_result_t<Work&, const CancellationToken&>>
Task<T> Run(Work work, const CancellationToken& cancellation = {}) {
    const TaskSource<T> source;
    auto job = [source, work = std::move(work)](const CancellationToken& token) mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work(token);
                source.SetResult();
            } else {
                source.SetResult(work(token));
            }
        } catch (...) {
            source.SetException(std::current_exception());
        }
    };
    Start(std::move(job), cancellation);
    return source.GetTask();
}

/// Blocks until every job has finished.
void WaitUntilIdle();

/// Cancels every job and waits for it. For quit and restart: jobs started afterwards run as usual.
void CancelAndJoin();

/// In lockstep a job is held until someone waits, then runs on the waiting thread in the order of starting. With
/// `WaitUntilIdle()` between frames, the frame in which a result arrives no longer depends on thread timing.
void SetLockstep(bool lockstep);

/// Runs the jobs held by lockstep.
void RunHeld();

} // namespace Workers
