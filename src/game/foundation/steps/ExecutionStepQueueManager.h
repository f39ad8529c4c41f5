#pragma once

#include "game/foundation/steps/ExecutionStepQueue.h"

/// A run that waits for its turn.
struct ExecutionStepQueueManagerAction {
    Ref<ExecutionStepQueue> Queue;
    ::StartExecutionArgs StartExecutionArgs;
    ExecutionStepQueue::RunnerFactory makeRunner;
};

/// Starts requested runs in the order they came, each when the one before has finished.
class ExecutionStepQueueManager : public Component {
public:
    template <class Runner>
    void EnqueueStartExecution(ExecutionStepQueue& queue, const StartExecutionArgs& args,
                               bool attemptToRunQueueImmediately) {
        _actionsQueue.push_back({queue, args, &ExecutionStepQueue::MakeRunner<Runner>});
        if (attemptToRunQueueImmediately)
            ProcessRequests();
    }
    std::vector<ExecutionStepQueueManagerAction> QueuedActions() const { return _actionsQueue; }
    void RemoveEnqueuedStartExecution(int index);

    /// Pauses the running queue and moves on at once.
    void InterruptRunningExecution();
    /// Pauses the running queue and moves on when its steps in flight have completed.
    void StopRunningExecution();

    /// Null when idle.
    ExecutionStepQueue* RunningExecutionStepQueue() const { return _runningQueue; }
    bool WaitingForQueueToStop() const { return _waitingForQueueToStop; }

protected:
    void OnUpdate() override { ProcessRequests(); }

private:
    bool IsRunningQueueDone() const;
    void ForgetRunningQueue();
    void ProcessRequests();

    Ref<ExecutionStepQueue> _runningQueue;
    bool _waitingForQueueToStop = false;
    std::vector<ExecutionStepQueueManagerAction> _actionsQueue;
};
