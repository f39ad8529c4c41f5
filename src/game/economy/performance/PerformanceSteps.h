#pragma once

#include "game/foundation/steps/ExecutionStep.h"

/// Creates the performance logger, and has it time the rest of each start-up or resume.
class StartupPerformanceLoggerStep : public ExecutionStep, public IStartupStep, public IForegroundStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
    void ResumeExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

/// Keeps a monitoring session open while the app is in the foreground.
class PerformanceLoggerStep : public ExecutionStep,
                              public IStartupStep,
                              public IForegroundStep,
                              public IBackgroundStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
    void ResumeExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
    void BackgroundExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};
