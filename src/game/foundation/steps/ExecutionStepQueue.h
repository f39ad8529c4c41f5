#pragma once

#include "core/time/DateTime.h"
#include "game/foundation/steps/StartExecutionArgs.h"

class IExecutionStepRunner;
enum class ExecutionStartRunThread;
struct StepQueueStateChangedEventArgs;
struct StepStateChangedEventArgs;

/// Runs its steps in dependency order, one run at a time. Only the bodies of worker steps leave the main thread:
/// all bookkeeping and every event stay on it.
class ExecutionStepQueue : public Component {
public:
    enum class State { Ready, Running, Pausing, Paused, Finished };
    using RunnerFactory = std::unique_ptr<IExecutionStepRunner> (*)();

    ~ExecutionStepQueue() override;

    /// Starts a run of the kind that `Runner` stands for, in place of any run in progress. Throws if the steps'
    /// dependencies are circular or missing.
    template <class Runner>
    void StartExecution(const ::StartExecutionArgs& args) {
        StartExecution(&MakeRunner<Runner>, args);
    }
    void StartExecution(RunnerFactory makeRunner, const ::StartExecutionArgs& args);
    /// Starts no further step; those in flight complete.
    void PauseExecution();
    void ResumeExecution();

    /// Where the queue stands: ready, running, pausing, paused or finished.
    State CurrentState() const { return _currentState; }
    /// Null while no run is in progress.
    const ::StartExecutionArgs* StartExecutionArgs() const;
    /// Null before the first run.
    const ::StartExecutionArgs* LatestStartExecutionArgs() const;

    template <class Runner>
    static std::unique_ptr<IExecutionStepRunner> MakeRunner() {
        return std::make_unique<Runner>();
    }

    /// Of the steps that can run, the earliest goes first.
    std::vector<Ref<ExecutionStep>> ExecutionSteps;

    Event<const StepQueueStateChangedEventArgs&> StepQueueStateChanged;
    Event<const StepStateChangedEventArgs&> StepStateChanged;

protected:
    void OnUpdate() override { ProcessSteps(); }

private:
    struct ExecutionInfo;
    struct Run;

    std::vector<ExecutionStep*> ValidSteps() const;
    void SetCurrentState(State state);
    void ProcessSteps();
    bool FindAndExecuteStep(ExecutionStartRunThread thread, int maxConcurrentExecutions);
    void ExecuteStep(ExecutionInfo& execution);
    void ProcessCompletedSteps();

    State _currentState = State::Ready;
    /// Shared because a step or a handler may start another run while this one is being worked on.
    std::shared_ptr<Run> _run;
};

struct StepQueueStateChangedEventArgs {
    ::ExecutionStepQueue* ExecutionStepQueue;
    ::ExecutionStepQueue::State State;
    /// Local time.
    DateTime Time;
};

struct StepStateChangedEventArgs {
    enum class State { Executing, Finished, FinishedWithException };
    static constexpr int MainThreadId = 1;

    ::ExecutionStep* ExecutionStep;
    ::ExecutionStepQueue* ExecutionStepQueue;
    State StepState;
    // Local times. The finish time is empty while the step is executing.
    DateTime StartTime;
    DateTime FinishTime;
    /// Each worker step of a run has a thread of its own, numbered upward from the main thread.
    int ExecutionThread;
};
