/*
 * Settles a task's outcome once and wakes whatever waits for it. The caller that wins the claim
 * stores the value or error and then calls `Publish`, which sets `_done`. `IsCanceled` and `Error`
 * read `_error` without a lock, so they must see `_done` first.
 */
#include "core/tasks/TaskState.h"

#include "core/log/Log.h"
#include "core/tasks/Workers.h"

TaskStateBase::~TaskStateBase() {
    if (_error && _logIfIgnored && !IsCanceled())
        Log::Exception(_error);
}

bool TaskStateBase::IsCanceled() const {
    if (!_done || !_error)
        return false;
    try {
        std::rethrow_exception(_error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::exception_ptr TaskStateBase::Error() const {
    if (!_done)
        return nullptr;
    _logIfIgnored = false;
    return _error;
}

void TaskStateBase::Wait() const {
    // In lockstep the awaited job may still be held; this thread then has to run it, or the wait
    // below might never end.
    if (!_done)
        Workers::RunHeld();
    _done.wait(false);
}

void TaskStateBase::WhenDone(std::function<void()> continuation) {
    std::unique_lock lock(_mutex);
    if (!_done)
        return _continuations.push_back(std::move(continuation));
    lock.unlock();
    continuation();
}

void TaskStateBase::Fail(std::exception_ptr error) {
    if (!Claim())
        return;
    _error = std::move(error);
    Publish();
}

void TaskStateBase::Cancel() {
    if (!_claimed)
        Fail(std::make_exception_ptr(OperationCanceledException("A task was canceled.")));
}

// Setting the flag and taking the list under one lock means that a continuation added meanwhile
// runs exactly once, here or in `WhenDone`. They run unlocked, as one may come back to this task.
void TaskStateBase::Publish() {
    std::unique_lock lock(_mutex);
    _done = true;
    const auto continuations = std::exchange(_continuations, {});
    lock.unlock();

    _done.notify_all();
    for (const auto& continuation : continuations)
        continuation();
}
