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

/// Takes charge of a suspended coroutine. The function returned has the pump resume it, or the resumer of the thread
/// it suspended on when one is set; any thread may call it.
std::function<void()> Park(std::coroutine_handle<> coroutine);

/// Runs a call on the thread that installed it, in place of the pump.
using Resumer = std::function<void(std::function<void()>)>;

/// Sends the coroutines that suspend on the calling thread from now on to `resumer` rather than to the pump, for a
/// caller that waits on this thread for work it started here. An empty one restores the pump. Gives the previous one.
Resumer SetThreadResumer(Resumer resumer);

/// Drops queued calls and destroys parked coroutines without resuming them. For quit and restart, after
/// `Workers::CancelAndJoin()`, and never from inside a task.
void AbandonAll();

} // namespace MainThread
