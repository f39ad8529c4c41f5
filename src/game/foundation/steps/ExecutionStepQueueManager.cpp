/*
 * Works through queued start requests with one running queue at a time. Interrupting pauses that
 * queue and moves on at once, while stopping first lets its steps in flight complete.
 */
#include "game/foundation/steps/ExecutionStepQueueManager.h"

#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"

using QueueState = ExecutionStepQueue::State;

DESCRIBE(ExecutionStepQueueManager).InNamespace("Brightleaf.Util");

void ExecutionStepQueueManager::RemoveEnqueuedStartExecution(int index) {
    if (index < 0 || index >= CountOf(_actionsQueue)) {
        Log::Error("{0} out of range of queued Start executions.", index);
        return;
    }
    _actionsQueue.erase(_actionsQueue.begin() + index);
}

void ExecutionStepQueueManager::InterruptRunningExecution() {
    if (!_runningQueue) {
        Log::Error("No running queue to interrupt.");
        return;
    }
    _runningQueue->PauseExecution();
    ForgetRunningQueue();
    ProcessRequests();
}

void ExecutionStepQueueManager::StopRunningExecution() {
    if (!_runningQueue) {
        Log::Error("No running queue to stop.");
        return;
    }
    if (_runningQueue->CurrentState() == QueueState::Running)
        _runningQueue->PauseExecution();
    if (_runningQueue->CurrentState() == QueueState::Pausing) {
        // The queue keeps its place until a later ProcessRequests finds it Paused.
        _waitingForQueueToStop = true;
        return;
    }
    ForgetRunningQueue();
    ProcessRequests();
}

bool ExecutionStepQueueManager::IsRunningQueueDone() const {
    const QueueState state = _runningQueue->CurrentState();
    // A paused queue counts as done only after a stop request; otherwise it holds its place and
    // can be resumed.
    return state == QueueState::Finished || (state == QueueState::Paused && _waitingForQueueToStop);
}

void ExecutionStepQueueManager::ForgetRunningQueue() {
    _runningQueue = nullptr;
    _waitingForQueueToStop = false;
}

void ExecutionStepQueueManager::ProcessRequests() {
    // Loops because a run may finish inside StartExecution, in which case the next request starts
    // in the same call.
    while (!_runningQueue || IsRunningQueueDone()) {
        ForgetRunningQueue();
        if (_actionsQueue.empty())
            return;
        // Copied, since the erase below destroys the queued element.
        const ExecutionStepQueueManagerAction action = _actionsQueue.front();
        _actionsQueue.erase(_actionsQueue.begin());
        _runningQueue = action.Queue;
        _runningQueue->StartExecution(action.makeRunner, action.StartExecutionArgs);
    }
}
