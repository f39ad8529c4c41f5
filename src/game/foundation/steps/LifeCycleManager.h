#pragma once

#include "game/foundation/steps/ExecutionStep.h"
#include "game/foundation/steps/Singleton.h"

class ExecutionStepQueueManager;
struct StartExecutionArgs;

/// Starts the game through the start-up queue, and turns each pause and resume into a run of its queue.
class LifeCycleManager : public Singleton<LifeCycleManager> {
public:
    static constexpr const char* StartupExecutionName = "startup";
    static constexpr const char* BackgroundExecutionName = "background";
    static constexpr const char* ResumeExecutionName = "resume";

    void Startup();

    /// True while the start-up run is in progress.
    bool IsExecutingStartupQueue() const { return IsExecuting(StartupExecutionName); }
    bool IsExecutingBackgroundingQueue() const { return IsExecuting(BackgroundExecutionName); }
    bool IsExecutingResumeQueue() const { return IsExecuting(ResumeExecutionName); }

    /// Starts the game as soon as the manager is made, without waiting for a call to `Startup`.
    bool StartUpOnCreate = false;
    /// The steps that start the game.
    Ref<ExecutionStepQueue> StartupStepQueue;
    /// Runs the background steps with the dependencies reversed, last first.
    bool RunBackgroundQueueInReverse = false;
    /// The steps run as the game goes into the background.
    Ref<ExecutionStepQueue> BackgroundStepQueue;
    /// Runs the resume steps with the dependencies reversed, last first.
    bool RunForegroundQueueInReverse = false;
    /// The steps run as the game comes back from the background.
    Ref<ExecutionStepQueue> ForegroundStepQueue;

    // Each is raised before its run is requested.
    Event<> OnBackgrouding;
    Event<> OnResuming;

protected:
    void OnCreated() override;
    void OnApplicationPause(bool paused) override;

private:
    void GoToBackground();
    void ComeBack();
    bool IsExecuting(std::string_view runName) const;
    bool CheckDefined(const ExecutionStepQueue* queue, std::string_view fieldName) const;
    StartExecutionArgs ArgsFor(const char* runName) const;

    Ref<ExecutionStepQueueManager> _executionStepQueueManager;
    std::shared_ptr<StepMetadata> _metadata;
    bool _calledStartup = false;
    bool _backgrounded = false;
};
