#pragma once

#include "core/containers/OrderedMap.h"
#include "game/foundation/steps/ExecutionStep.h"

/// The dependencies among the steps of a queue.
namespace StepGraph {

using Steps = std::vector<ExecutionStep*>;
/// What each step waits for. One that waits for nothing has no entry.
using DependencyDict = OrderedMap<ExecutionStep*, Steps>;

DependencyDict CreateDependencyDict(const Steps& executionSteps, bool reverseDependency);

// Each gives the offenders.
bool HasCircularDependency(const DependencyDict& dependencyDict, Steps& circularDependencySteps);
bool HasMissingSteps(const Steps& executionSteps, Steps& missingExecutionSteps);
bool HasMissingStepTypes(const Steps& executionSteps, std::vector<const TypeInfo*>& missingStepTypes);

/// Throws for the first of those three faults that it finds.
void Validate(const Steps& executionSteps, const DependencyDict& dependencyDict);

} // namespace StepGraph
