/*
 * Keeps queued calls and suspended coroutines under one mutex, which is released before any of
 * them runs, since they may post or park again. Parking gives out a ticket, and resuming trades it
 * back for the coroutine.
 */
#include "core/tasks/MainThread.h"

#include "core/log/Log.h"

#include <deque>
#include <map>
#include <mutex>

namespace {

std::mutex mutex;
std::deque<std::function<void()>> calls;
std::map<uint64_t, std::coroutine_handle<>> parked;
uint64_t lastTicket = 0;
thread_local MainThread::Resumer threadResumer;

std::function<void()> TakeCall() {
    const std::lock_guard lock(mutex);
    if (calls.empty())
        return nullptr;
    auto call = std::move(calls.front());
    calls.pop_front();
    return call;
}

void Resume(uint64_t ticket) {
    std::unique_lock lock(mutex);
    // Extracting the entry means a ticket resumes its coroutine at most once; a repeated or
    // abandoned ticket finds nothing.
    const auto entry = parked.extract(ticket);
    lock.unlock();
    if (entry)
        entry.mapped().resume();
}

} // namespace

void MainThread::Post(std::function<void()> call) {
    // Pump() takes an empty function as the end of the queue, so one must not get in.
    if (!call)
        return;
    const std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}

bool MainThread::Pump() {
    bool ranAny = false;
    while (const auto call = TakeCall()) {
        ranAny = true;
        try {
            call();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    return ranAny;
}

std::function<void()> MainThread::Park(std::coroutine_handle<> coroutine) {
    const std::lock_guard lock(mutex);
    const uint64_t ticket = ++lastTicket;
    parked.emplace(ticket, coroutine);
    // The resumer is copied now, on the suspending thread, because the returned function may run
    // on a thread with another one.
    if (threadResumer)
        return [ticket, resumer = threadResumer] { resumer([ticket] { Resume(ticket); }); };
    return [ticket] { Post([ticket] { Resume(ticket); }); };
}

MainThread::Resumer MainThread::SetThreadResumer(Resumer resumer) {
    return std::exchange(threadResumer, std::move(resumer));
}

void MainThread::AbandonAll() {
    std::unique_lock lock(mutex);
    // A destroyed coroutine cancels its own task, which posts for those that await it: hence the loop.
    while (!parked.empty() || !calls.empty()) {
        const auto coroutines = std::exchange(parked, {});
        auto dropped = std::exchange(calls, {});
        lock.unlock();
        dropped.clear();
        for (const auto& [ticket, coroutine] : coroutines)
            coroutine.destroy();
        lock.lock();
    }
}
