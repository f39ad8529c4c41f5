#pragma once

#include "core/containers/OrderedMap.h"
#include "core/reflection/Value.h"
#include "game/foundation/steps/ExecutionStep.h"

/// The parameters of one run of a step queue.
struct StartExecutionArgs {
    explicit StartExecutionArgs(std::string name) : Name(std::move(name)) {}

    std::string Name;
    std::shared_ptr<StepMetadata> Metadata = std::make_shared<StepMetadata>();
    /// A step then waits for the steps that depend on it.
    bool RunReverseDependencyOrder = false;
    bool RunOnlyStepsRanInLastStartExecution = false;
    int MaxConcurrentMainThreadExecutions = 2;
    int MaxConcurrentBackgroundThreadExecutions = 4;
    /// After this much work the rest waits for the next frame.
    float MainThreadExecutionSecondsBeforeReleasing = 1;
    bool ShouldReleaseMainThreadBetweenSteps = true;
};
