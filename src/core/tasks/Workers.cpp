/*
 * Runs each job through `std::async`, or queues it in `held` while lockstep is on. `mutex` guards
 * the flag, both lists and the quit source. It is released while held jobs run and unfinished ones
 * are joined, because a job may itself call `Start`.
 */
#include "core/tasks/Workers.h"

#include <chrono>
#include <deque>
#include <future>
#include <list>

namespace {

std::mutex mutex;
bool inLockstep = false;
std::deque<std::function<void()>> held;
/// Destroying one of these futures joins its thread.
std::list<std::future<void>> running;

CancellationSource& Quit() {
    static CancellationSource quit;
    return quit;
}

bool HasFinished(const std::future<void>& job) {
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void Workers::Start(Job job, const CancellationToken& cancellation) {
    const std::lock_guard lock(mutex);
    const CancellationToken token = CancellationSource::Linked({cancellation, Quit().Token()}).Token();
    // The job is released as soon as it has run, so that nothing it captured is destroyed under the lock.
    auto call = [job = std::move(job), token]() mutable { std::exchange(job, nullptr)(token); };
    if (inLockstep)
        return held.push_back(std::move(call));
    // Only finished jobs are dropped, as joining one still at work would block under the lock.
    running.remove_if(HasFinished);
    running.push_back(std::async(std::launch::async, std::move(call)));
}

void Workers::RunHeld() {
    std::unique_lock lock(mutex);
    while (!held.empty()) {
        const auto call = std::move(held.front());
        held.pop_front();
        lock.unlock();
        call();
        lock.lock();
    }
}

void Workers::WaitUntilIdle() {
    RunHeld();
    std::unique_lock lock(mutex);
    // Jobs being joined may start others, so the list is taken and joined again until it stays
    // empty.
    while (!running.empty()) {
        auto jobs = std::exchange(running, {});
        lock.unlock();
        jobs.clear();
        lock.lock();
    }
}

void Workers::CancelAndJoin() {
    std::unique_lock lock(mutex);
    Quit().Cancel();
    lock.unlock();
    WaitUntilIdle();
    lock.lock();
    // Replaced only after the wait, so that jobs started later link to a fresh source.
    Quit() = CancellationSource();
}

void Workers::SetLockstep(bool lockstep) {
    std::unique_lock lock(mutex);
    inLockstep = lockstep;
    lock.unlock();
    RunHeld();
}
