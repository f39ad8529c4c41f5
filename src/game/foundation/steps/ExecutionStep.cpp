/*
 * Describes the step's name and assigned dependencies to the reflection system.
 */
#include "game/foundation/steps/ExecutionStep.h"

#include "core/reflection/Describe.h"

DESCRIBE(ExecutionStep)
    .InNamespace("Brightleaf.Util")
    .Field("StepName", &ExecutionStep::StepName)
    .Field("AssignedDependencies", &ExecutionStep::AssignedDependencies);
