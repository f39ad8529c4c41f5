#pragma once

#include "engine/scene/Component.h"

class ExecutionStepQueue;
template <class Key, class Mapped>
class OrderedMap;

/// What the steps of a run share.
using StepMetadata = OrderedMap<std::string, Value>;

/// One unit of start-up, background, resume or travel work. It takes part in the kinds of run whose interfaces it has.
class ExecutionStep : public Component {
public:
    /// It also waits for every step of its queue that is of one of these classes.
    virtual std::vector<const TypeInfo*> ExecutionStepTypeDependencies() const { return {}; }

    /// A name for the step in crash reports; empty reports "none".
    std::string StepName;
    /// Steps of its queue that must finish before it starts.
    std::vector<Ref<ExecutionStep>> AssignedDependencies;
};

// Unless it answers otherwise, a step runs on the main thread and has finished when its execution returns.
// An asynchronous one is asked every frame whether it has completed.

class IStartupStep {
public:
    virtual ~IStartupStep() = default;

    virtual bool StartupRequireMainThreadExecution() const { return true; }
    virtual bool StartupIsAsyncExecution() const { return false; }
    virtual bool StartupIsAsyncExecutionCompleted() const { return false; }
    virtual void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) = 0;
};

class IForegroundStep {
public:
    virtual ~IForegroundStep() = default;

    virtual bool ResumeRequireMainThreadExecution() const { return true; }
    virtual bool ResumeIsAsyncExecution() const { return false; }
    virtual bool ResumeIsAsyncExecutionCompleted() const { return false; }
    virtual void ResumeExecution(ExecutionStepQueue& queue, StepMetadata& metadata) = 0;
};

class ISceneTransitionStep {
public:
    virtual ~ISceneTransitionStep() = default;

    virtual bool SceneTransitionRequireMainThreadExecution() const { return true; }
    virtual bool SceneTransitionIsAsyncExecution() const { return false; }
    virtual bool SceneTransitionIsAsyncExecutionCompleted() const { return false; }
    virtual void SceneTransitionExecution(ExecutionStepQueue& queue, StepMetadata& metadata) = 0;
};

class IBackgroundStep {
public:
    virtual ~IBackgroundStep() = default;

    virtual void BackgroundExecution(ExecutionStepQueue& queue, StepMetadata& metadata) = 0;
};
