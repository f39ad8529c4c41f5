/*
 * Runs calls one after another on a background thread, in the order they were queued.
 * InvokeInBackground creates the shared dispatcher on first use.
 */
#include "game/online/runtime/util/BackgroundDispatcher.h"

#include "core/object/GameStatic.h"
#include "game/online/runtime/util/VarkaSDKUtils.h"

namespace Varka {
namespace {

std::mutex sharedMutex;
GameStatic<std::unique_ptr<BackgroundDispatcher>> shared;

} // namespace

BackgroundDispatcher::BackgroundDispatcher() : _thread([this](const std::stop_token& stop) { Run(stop); }) {}

void BackgroundDispatcher::Dispatch(std::function<void()> call) {
    const std::lock_guard lock(_mutex);
    // When the queue is full the new call is dropped without notice, so callers must not depend on
    // it running.
    if (_queue.size() < MaxQueueSize)
        _queue.push_back(std::move(call));
    _changed.notify_one();
}

void BackgroundDispatcher::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still returns true while calls are queued, so the loop empties
    // the queue before it ends.
    while (_changed.wait(lock, stop, [this] { return !_queue.empty(); })) {
        const auto call = std::move(_queue.front());
        _queue.pop_front();
        // Released during the call, so that others can queue meanwhile and the call itself may
        // dispatch more without deadlock.
        lock.unlock();
        try {
            call();
        } catch (const std::exception&) {
            // Nobody is waiting to be told, and the calls behind it must still run.
        }
        lock.lock();
    }
}

void VarkaSDKUtils::InvokeInBackground(std::function<void()> call) {
    const std::lock_guard lock(sharedMutex);
    if (!shared)
        shared = std::make_unique<BackgroundDispatcher>();
    shared->Dispatch(std::move(call));
}

} // namespace Varka
