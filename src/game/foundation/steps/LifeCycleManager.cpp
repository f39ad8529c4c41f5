/*
 * Turns the creation, pausing and resuming of the application into runs of three step queues, all
 * handed to one `ExecutionStepQueueManager` on the same object. `OnCreated` has to come first,
 * since it adds that manager and publishes the instance. `Startup` then succeeds at most once, and
 * a pause before it quits the application instead of requesting a run. `ArgsFor` gives the runs
 * after start-up the metadata object made there, so that they share it.
 */
#include "game/foundation/steps/LifeCycleManager.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/foundation/steps/ExecutionStepQueueManager.h"
#include "game/foundation/steps/StepRunners.h"

DESCRIBE(LifeCycleManager)
    .InNamespace("Brightleaf.Util")
    .Field("StartUpOnCreate", &LifeCycleManager::StartUpOnCreate)
    .Field("StartupStepQueue", &LifeCycleManager::StartupStepQueue)
    .Field("RunBackgroundQueueInReverse", &LifeCycleManager::RunBackgroundQueueInReverse)
    .Field("BackgroundStepQueue", &LifeCycleManager::BackgroundStepQueue)
    .Field("RunForegroundQueueInReverse", &LifeCycleManager::RunForegroundQueueInReverse)
    .Field("ForegroundStepQueue", &LifeCycleManager::ForegroundStepQueue)
    .Property("IsExecutingStartupQueue", &LifeCycleManager::IsExecutingStartupQueue);

// A duplicate returns before it gets a queue manager, and that null pointer is how
// `OnApplicationPause` and `IsExecuting` recognise it later.
void LifeCycleManager::OnCreated() {
    if (DoesInstanceExist()) {
        Log::Error("More than one instance of {0} exists.", GetType().Name());
        return;
    }
    _executionStepQueueManager = Owner().AddComponent<ExecutionStepQueueManager>();
    SetInstance(this);
    SceneManager::KeepAcrossLoads(Owner().Root());
    // Comes last because `Startup` uses the queue manager added above.
    if (StartUpOnCreate)
        Startup();
}

void LifeCycleManager::Startup() {
    if (_calledStartup) {
        Log::Error("Cannot Startup more than once.");
        return;
    }
    if (!CheckDefined(StartupStepQueue, "StartupStepQueue"))
        return;
    // Set only after the queue check, so a call that failed for want of a queue can be repeated
    // once the queue is assigned.
    _calledStartup = true;
    // Has to exist before `ArgsFor` is called, or the start-up run would get metadata of its own
    // that later runs do not share.
    _metadata = std::make_shared<StepMetadata>();
    _executionStepQueueManager->EnqueueStartExecution<StartupStepRunner>(*StartupStepQueue,
                                                                         ArgsFor(StartupExecutionName), true);
}

void LifeCycleManager::OnApplicationPause(bool paused) {
    const bool isDuplicate = !_executionStepQueueManager;
    // The exchange stores the new state and compares it with the old one, so only a change gets
    // through: pause, pause, resume leads to one background run and one resume run. As the state
    // begins as not paused, a resume notice that comes first is ignored.
    if (isDuplicate || std::exchange(_backgrounded, paused) == paused)
        return;
    if (paused)
        GoToBackground();
    else
        ComeBack();
}

void LifeCycleManager::GoToBackground() {
    Log::Info("{0} Backgrounding.", GetType());
    OnBackgrouding.Raise();

    if (!_calledStartup) {
        Log::Error("Backgrounding called before Startup called.");
        Application::Quit();
        return;
    }
    if (!CheckDefined(BackgroundStepQueue, "BackgroundStepQueue"))
        return;
    StartExecutionArgs args = ArgsFor(BackgroundExecutionName);
    // There may never be another frame.
    args.ShouldReleaseMainThreadBetweenSteps = false;
    args.RunReverseDependencyOrder = RunBackgroundQueueInReverse;
    // The last argument makes the manager process its requests within this call instead of at its
    // next update.
    _executionStepQueueManager->EnqueueStartExecution<BackgroundStepRunner>(*BackgroundStepQueue, args, true);
}

void LifeCycleManager::ComeBack() {
    Log::Info("{0} Foregrounding.", GetType());
    OnResuming.Raise();

    if (!CheckDefined(ForegroundStepQueue, "ForegroundStepQueue"))
        return;
    StartExecutionArgs args = ArgsFor(ResumeExecutionName);
    args.RunReverseDependencyOrder = RunForegroundQueueInReverse;
    _executionStepQueueManager->EnqueueStartExecution<ForegroundStepRunner>(*ForegroundStepQueue, args, true);
}

// Compares the name of the run in progress, so a run that is still waiting in the manager does not
// count. Idle managers and duplicates give false.
bool LifeCycleManager::IsExecuting(std::string_view runName) const {
    const ExecutionStepQueue* queue =
        _executionStepQueueManager ? _executionStepQueueManager->RunningExecutionStepQueue() : nullptr;
    const StartExecutionArgs* run = queue ? queue->StartExecutionArgs() : nullptr;
    return run && run->Name == runName;
}

bool LifeCycleManager::CheckDefined(const ExecutionStepQueue* queue, std::string_view fieldName) const {
    if (!queue)
        Log::Error("No {0} for {1} defined.", fieldName, *this);
    return queue != nullptr;
}

StartExecutionArgs LifeCycleManager::ArgsFor(const char* runName) const {
    StartExecutionArgs args(runName);
    // Before `Startup` there is no shared metadata, and the run keeps the fresh object that
    // `StartExecutionArgs` made for itself, so the pointer is not null.
    if (_metadata)
        args.Metadata = _metadata;
    return args;
}
