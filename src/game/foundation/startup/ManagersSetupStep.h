#pragma once

#include "game/foundation/steps/ExecutionStep.h"

/// Brings up the managers one after the other, and publishes each in the service registry.
class ManagersSetupStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};
