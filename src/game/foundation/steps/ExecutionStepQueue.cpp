/*
 * Runs a list of steps in dependency order, with separate limits for main-thread and worker steps.
 * StartExecution builds a Run, which holds all the state of one execution, and makes it current;
 * ProcessSteps, called then and on every update, collects finished steps and starts those whose
 * dependencies are completed. An execution moves from `remaining` to `running`, and its step then
 * enters `completed`. Events are raised in the middle of this work and their handlers may start
 * another run, so the code holds shared pointers and checks again whether its run is still the
 * current one.
 */
#include "game/foundation/steps/ExecutionStepQueue.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "core/tasks/Workers.h"
#include "game/foundation/steps/StepGraph.h"
#include "game/foundation/steps/StepRunners.h"
#include "platform/Platform.h"

#include <algorithm>
#include <unordered_set>

DESCRIBE_ENUM(ExecutionStepQueue::State, Ready, Running, Pausing, Paused, Finished);
DESCRIBE_ENUM(StepStateChangedEventArgs::State, Executing, Finished, FinishedWithException);

DESCRIBE(ExecutionStepQueue)
    .InNamespace("Brightleaf.Util")
    .Field("ExecutionSteps", &ExecutionStepQueue::ExecutionSteps)
    .Property("CurrentState", &ExecutionStepQueue::CurrentState);

/// One step of one run.
struct ExecutionStepQueue::ExecutionInfo {
    // For a worker step the task is checked first, so the runner's state is not read while its
    // body may still be running. A main-thread step has no task and is done once its runner
    // reports Finished, which for an asynchronous step can be many frames later.
    bool IsDone() const {
        return (!task || task->IsDone()) && (HasFailed() || runner->State() == ExecutionStepRunnerState::Finished);
    }
    bool HasFailed() const { return threw || (task && task->IsFaulted()); }

    ExecutionStep* step = nullptr;
    std::shared_ptr<IExecutionStepRunner> runner;
    ExecutionStartRunThread thread = ExecutionStartRunThread::MainThread;
    int threadId = StepStateChangedEventArgs::MainThreadId;
    DateTime startTime;
    /// Only for a worker step.
    std::optional<Task<>> task;
    bool threw = false;
};

struct ExecutionStepQueue::Run {
    using Executions = std::vector<std::shared_ptr<ExecutionInfo>>;

    explicit Run(const ::StartExecutionArgs& args) : args(args) {}

    // A step without dependencies is runnable at once, since all_of is true for an empty range.
    bool IsRunnable(const ExecutionInfo& execution) const {
        return std::ranges::all_of(dependencies.GetOr(execution.step),
                                   [&](ExecutionStep* step) { return completed.contains(step); });
    }

    ::StartExecutionArgs args;
    bool inProgress = true;
    StepGraph::DependencyDict dependencies;
    // Also holds steps that were skipped and steps that failed, so whatever depends on them can go
    // on.
    std::unordered_set<ExecutionStep*> completed;
    Executions remaining;
    Executions running;
    int lastThreadId = StepStateChangedEventArgs::MainThreadId;
    CancellationSource cancellation;
};

namespace {

/// Empty if there is none.
std::string_view FaultOf(const StartExecutionArgs& args) {
    // A limit of 0 would make the check in FindAndExecuteStep, 0 running >= 0 allowed, refuse
    // every step of that kind.
    if (args.MaxConcurrentMainThreadExecutions <= 0)
        return "MaxConcurrentMainThreadExecutions must be > 0";
    if (args.MaxConcurrentBackgroundThreadExecutions <= 0)
        return "MaxConcurrentBackgroundThreadExecutions must be > 0";
    if (args.ShouldReleaseMainThreadBetweenSteps && args.MainThreadExecutionSecondsBeforeReleasing < 0)
        return "MainThreadExecutionSecondsBeforeReleasing must be >= 0";
    return {};
}

} // namespace

ExecutionStepQueue::~ExecutionStepQueue() = default;

const StartExecutionArgs* ExecutionStepQueue::StartExecutionArgs() const {
    return _run && _run->inProgress ? &_run->args : nullptr;
}

const StartExecutionArgs* ExecutionStepQueue::LatestStartExecutionArgs() const {
    return _run ? &_run->args : nullptr;
}

void ExecutionStepQueue::StartExecution(RunnerFactory makeRunner, const ::StartExecutionArgs& args) {
    if (Owner().IsTemplate()) {
        Log::Error("Execution queue {0} is currently a template.", *this);
        return;
    }
    const StepGraph::Steps steps = ValidSteps();
    if (const std::string_view fault = steps.empty() ? "No execution steps to run." : FaultOf(args); !fault.empty()) {
        Log::Error(fault);
        return;
    }

    const auto run = std::make_shared<Run>(args);
    run->dependencies = StepGraph::CreateDependencyDict(steps, args.RunReverseDependencyOrder);
    // Validation comes before the current run is cancelled, so circular or missing dependencies
    // throw while that run is still in place.
    StepGraph::Validate(steps, run->dependencies);

    for (ExecutionStep* step : steps) {
        // A step that the last run did not complete is marked completed straight away, so its
        // dependents do not wait for it. If the last run got through A but not B, only A is
        // queued. Without an earlier run nothing is queued, and the run finishes in the first
        // ProcessSteps.
        if (args.RunOnlyStepsRanInLastStartExecution && !(_run && _run->completed.contains(step))) {
            run->completed.insert(step);
            continue;
        }
        ExecutionInfo& execution = *run->remaining.emplace_back(std::make_shared<ExecutionInfo>());
        execution.step = step;
        execution.runner = makeRunner();
        execution.runner->Initialize(*this, args.Metadata, *step);
    }

    // Worker bodies that have not begun will see this and do nothing; one already past its check
    // runs on, but its result is no longer collected.
    if (_run)
        _run->cancellation.Cancel();
    _run = run;
    // Raises no event if the queue was already Running, as when one run replaces another.
    SetCurrentState(State::Running);
    ProcessSteps();
}

std::vector<ExecutionStep*> ExecutionStepQueue::ValidSteps() const {
    // The run works from this copy, so later edits to ExecutionSteps take effect only at the next
    // start.
    std::vector<ExecutionStep*> steps(ExecutionSteps.begin(), ExecutionSteps.end());
    if (const std::size_t removed = std::erase(steps, nullptr))
        Log::Error("Removed {0} null step(s) from {1}.", removed, "ExecutionSteps");
    return steps;
}

void ExecutionStepQueue::PauseExecution() {
    if (_currentState != State::Running) {
        Log::Error("Trying to pause {0} when not in {1} state.", *this, State::Running);
        return;
    }
    // With steps in flight the queue waits in Pausing until ProcessSteps has collected the last of
    // them.
    SetCurrentState(_run->running.empty() ? State::Paused : State::Pausing);
}

void ExecutionStepQueue::ResumeExecution() {
    if (_currentState != State::Pausing && _currentState != State::Paused) {
        Log::Error("Trying to resume {0} when not in {1} or {2} states.", *this, State::Pausing, State::Paused);
        return;
    }
    SetCurrentState(State::Running);
    ProcessSteps();
}

void ExecutionStepQueue::SetCurrentState(State state) {
    if (std::exchange(_currentState, state) != state)
        StepQueueStateChanged.Raise({this, state, Platform::Clock().LocalNow()});
}

void ExecutionStepQueue::ProcessSteps() {
    if (_currentState == State::Pausing) {
        ProcessCompletedSteps();
        // The state is checked again because collecting the last step may have finished the run,
        // and Finished must not be overwritten with Paused.
        if (_currentState == State::Pausing && _run->running.empty())
            SetCurrentState(State::Paused);
        return;
    }

    const TimeSpan start = Platform::Clock().Monotonic();
    while (_currentState == State::Running) {
        bool startedAny = false;
        ProcessCompletedSteps();
        // Workers are filled up to their limit before a main-thread step starts, so they run
        // alongside it instead of waiting for it to return.
        while (FindAndExecuteStep(ExecutionStartRunThread::BackgroundThread,
                                  _run->args.MaxConcurrentBackgroundThreadExecutions)) {
            startedAny = true;
            ProcessCompletedSteps();
        }
        startedAny |=
            FindAndExecuteStep(ExecutionStartRunThread::MainThread, _run->args.MaxConcurrentMainThreadExecutions);
        ProcessCompletedSteps();

        const double secondsSpent = (Platform::Clock().Monotonic() - start).TotalSeconds();
        // Checked only after a full pass, so every call makes some progress. With a budget of 0
        // seconds, each call starts at most one main-thread step.
        const bool overBudget = _run->args.ShouldReleaseMainThreadBetweenSteps &&
                                secondsSpent >= _run->args.MainThreadExecutionSecondsBeforeReleasing;
        if (!startedAny || overBudget)
            return;
    }
}

bool ExecutionStepQueue::FindAndExecuteStep(ExecutionStartRunThread thread, int maxConcurrentExecutions) {
    if (_currentState != State::Running)
        return false;
    Run& run = *_run;
    // For the main thread this matters with asynchronous steps, which stay in `running` after
    // their call returns. With a limit of 2, one more step can start while a level is loading.
    if (std::ranges::count(run.running, thread, &ExecutionInfo::thread) >= maxConcurrentExecutions)
        return false;

    // `remaining` keeps the order of the step list. If A waits for C and B is free, B starts
    // first, and A is found on a later search.
    const auto next = std::ranges::find_if(run.remaining, [&](const auto& execution) {
        return run.IsRunnable(*execution) && execution->runner->ExecutionStartRunThread() == thread;
    });
    if (next == run.remaining.end())
        return false;

    const std::shared_ptr<ExecutionInfo> execution = *next;
    run.remaining.erase(next);
    if (!execution->runner->WillStartRunForStep()) {
        // A step that declines to run raises no events but still counts as started, so the caller
        // searches again for the steps it has just released.
        run.completed.insert(execution->step);
        return true;
    }
    execution->thread = thread;
    // Listed as in flight before it starts, so a step that throws is still found and completed by
    // ProcessCompletedSteps.
    run.running.push_back(execution);
    ExecuteStep(*execution);
    return true;
}

void ExecutionStepQueue::ExecuteStep(ExecutionInfo& execution) {
    const bool onWorker = execution.thread == ExecutionStartRunThread::BackgroundThread;
    // Taken before the event below: a handler may start another run, and a token read after that
    // would belong to the new run and let this worker body start.
    const CancellationToken cancellation = _run->cancellation.Token();
    // The counter begins at the main thread's 1, so the first worker step gets 2 and the next 3.
    if (onWorker)
        execution.threadId = ++_run->lastThreadId;
    execution.startTime = Platform::Clock().LocalNow();
    StepStateChanged.Raise({execution.step, this, StepStateChangedEventArgs::State::Executing, execution.startTime,
                            DateTime::MinValue, execution.threadId});

    if (onWorker) {
        // Captures the shared runner, so it outlives the run if that is replaced while the worker
        // is busy.
        const auto body = [runner = execution.runner](const CancellationToken& token) {
            if (!token.IsCancellationRequested())
                runner->StartRun();
        };
        execution.task = Workers::Run(body, cancellation);
        return;
    }
    try {
        execution.runner->StartRun();
    } catch (...) {
        execution.threw = true;
        // The exception goes on to whoever called ProcessSteps; the flag lets the next pass report
        // the step as FinishedWithException.
        throw;
    }
}

void ExecutionStepQueue::ProcessCompletedSteps() {
    if (_currentState != State::Running && _currentState != State::Pausing)
        return;

    const std::shared_ptr<Run> run = _run;
    // Walks a copy, newest first, because the loop and the event handlers change `running`.
    for (const auto& execution : Run::Executions(run->running.rbegin(), run->running.rend())) {
        // The erase finds nothing if a nested call has already collected this execution, so its
        // finish event is raised once.
        if (!execution->IsDone() || !std::erase(run->running, execution))
            continue;
        run->completed.insert(execution->step);

        using enum StepStateChangedEventArgs::State;
        StepStateChanged.Raise({execution->step, this, execution->HasFailed() ? FinishedWithException : Finished,
                                execution->startTime, Platform::Clock().LocalNow(), execution->threadId});
        if (execution->task && execution->task->IsFaulted())
            Log::Exception(execution->task->Error());
        if (run != _run)
            return;
    }

    if (run->remaining.empty() && run->running.empty()) {
        // During this event StartExecutionArgs() still returns the arguments; it turns null
        // afterwards. If a handler starts a new run, the local pointer makes sure that only the
        // old run is marked as over.
        SetCurrentState(State::Finished);
        run->inProgress = false;
    }
}
