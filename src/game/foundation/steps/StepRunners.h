/*
 * Lets a queue drive its steps the same way whatever kind of run it is in. `StepRunner` holds the
 * shared course from `Initialize` through `StartRun` to polling `State`, and each final class maps
 * its hooks to the methods of one step interface. A step that lacks the interface has to be left
 * out by asking `WillStartRunForStep` before starting it.
 */
#pragma once

#include "game/foundation/steps/ExecutionStep.h"

// `Executing` also covers an asynchronous step whose start call has returned but whose work is not
// yet complete.
enum class ExecutionStepRunnerState { Ready, Executing, Finished };
enum class ExecutionStartRunThread { MainThread, BackgroundThread };

/// Runs one step in one run, through the interface of that kind of run.
class IExecutionStepRunner {
public:
    virtual ~IExecutionStepRunner() = default;

    // Has to come before the other calls, as it binds the runner to its step and returns it to
    // `Ready`.
    virtual void Initialize(ExecutionStepQueue& queue, std::shared_ptr<StepMetadata> metadata, ExecutionStep& step) = 0;
    virtual ::ExecutionStartRunThread ExecutionStartRunThread() const = 0;
    virtual ExecutionStepRunnerState State() = 0;
    /// Whether the step takes part in this kind of run at all.
    virtual bool WillStartRunForStep() const = 0;
    /// The only operation that may be called on a worker.
    virtual void StartRun() = 0;
};

/// What the runners share. `Kind` is the step interface.
template <class Kind>
class StepRunner : public IExecutionStepRunner {
public:
    void Initialize(ExecutionStepQueue& queue, std::shared_ptr<StepMetadata> metadata, ExecutionStep& step) override {
        // Gives null when the step does not implement `Kind`. That is no error: it means the step
        // has no part in this kind of run.
        _step = dynamic_cast<Kind*>(&step);
        _executionStepQueue = &queue;
        _metadata = std::move(metadata);
        _state = ExecutionStepRunnerState::Ready;
    }

    ::ExecutionStartRunThread ExecutionStartRunThread() const override {
        using enum ::ExecutionStartRunThread;
        // A runner without a step answers `MainThread`, so the question can be asked before
        // `WillStartRunForStep`.
        return _step && !RequiresMainThread(*_step) ? BackgroundThread : MainThread;
    }

    // Polling is what finishes an asynchronous step: nothing notifies the runner, so the state
    // moves on only when this is called after the step reports completion.
    ExecutionStepRunnerState State() override {
        if (_step && IsAsync(*_step) && IsCompleted(*_step))
            _state = ExecutionStepRunnerState::Finished;
        return _state;
    }

    bool WillStartRunForStep() const override { return _step != nullptr; }

    // Needs a step, as `_step` is dereferenced without a check.
    void StartRun() override {
        _state = ExecutionStepRunnerState::Executing;
        Execute(*_step, *_executionStepQueue, *_metadata);
        // A synchronous step is finished once `Execute` returns. An asynchronous one is finished
        // here only if it completed at once; otherwise `State` finds out later. If `Execute`
        // throws, the state stays `Executing`.
        if (!IsAsync(*_step) || IsCompleted(*_step))
            _state = ExecutionStepRunnerState::Finished;
    }

private:
    // The defaults describe a synchronous step on the main thread; a kind of run that allows more
    // overrides them.
    virtual bool RequiresMainThread(const Kind&) const { return true; }
    virtual bool IsAsync(const Kind&) const { return false; }
    // Asked only of steps for which `IsAsync` is true.
    virtual bool IsCompleted(const Kind&) const { return false; }
    virtual void Execute(Kind& step, ExecutionStepQueue& queue, StepMetadata& metadata) = 0;

    ExecutionStepRunnerState _state = ExecutionStepRunnerState::Ready;
    // The step and the queue are not owned and must outlive the runner's use of them; the metadata
    // is shared and kept alive by it.
    Kind* _step = nullptr;
    ExecutionStepQueue* _executionStepQueue = nullptr;
    std::shared_ptr<StepMetadata> _metadata;
};

class StartupStepRunner final : public StepRunner<IStartupStep> {
    bool RequiresMainThread(const IStartupStep& step) const override {
        return step.StartupRequireMainThreadExecution();
    }
    bool IsAsync(const IStartupStep& step) const override { return step.StartupIsAsyncExecution(); }
    bool IsCompleted(const IStartupStep& step) const override { return step.StartupIsAsyncExecutionCompleted(); }
    void Execute(IStartupStep& step, ExecutionStepQueue& queue, StepMetadata& metadata) override {
        step.StartupExecution(queue, metadata);
    }
};

class ForegroundStepRunner final : public StepRunner<IForegroundStep> {
    bool RequiresMainThread(const IForegroundStep& step) const override {
        return step.ResumeRequireMainThreadExecution();
    }
    bool IsAsync(const IForegroundStep& step) const override { return step.ResumeIsAsyncExecution(); }
    bool IsCompleted(const IForegroundStep& step) const override { return step.ResumeIsAsyncExecutionCompleted(); }
    void Execute(IForegroundStep& step, ExecutionStepQueue& queue, StepMetadata& metadata) override {
        step.ResumeExecution(queue, metadata);
    }
};

class SceneTransitionStepRunner final : public StepRunner<ISceneTransitionStep> {
    using Step = ISceneTransitionStep;

    bool RequiresMainThread(const Step& step) const override {
        return step.SceneTransitionRequireMainThreadExecution();
    }
    bool IsAsync(const Step& step) const override { return step.SceneTransitionIsAsyncExecution(); }
    bool IsCompleted(const Step& step) const override { return step.SceneTransitionIsAsyncExecutionCompleted(); }
    void Execute(Step& step, ExecutionStepQueue& queue, StepMetadata& metadata) override {
        step.SceneTransitionExecution(queue, metadata);
    }
};

// Overrides nothing but `Execute`, so background steps run one after another on the main thread
// and each is finished when its call returns.
class BackgroundStepRunner final : public StepRunner<IBackgroundStep> {
    void Execute(IBackgroundStep& step, ExecutionStepQueue& queue, StepMetadata& metadata) override {
        step.BackgroundExecution(queue, metadata);
    }
};
