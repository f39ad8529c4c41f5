#pragma once

#include <coroutine>
#include <functional>

/// The queue through which other threads get work done on the thread that runs the frames.
namespace MainThread {

/// Queues a call for the pump. Any thread may post.
void Post(std::function<void()> call);

/// Runs queued calls in order until none is left, those posted meanwhile included. The frame loop calls it once a
/// frame. An exception is logged and ends that call only. True if anything ran.
bool Pump();

/// Takes charge of a suspended coroutine. The function returned has the pump resume it; any thread may call it.
std::function<void()> Park(std::coroutine_handle<> coroutine);

/// Drops queued calls and destroys parked coroutines without resuming them. For quit and restart, after
/// `Workers::CancelAndJoin()`, and never from inside a task.
void AbandonAll();

} // namespace MainThread
