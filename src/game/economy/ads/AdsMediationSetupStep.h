#pragma once

#include "game/foundation/steps/ExecutionStep.h"

/// Starts the rewarded-video service, and pauses and resumes it with the app.
class AdsMediationSetupStep : public ExecutionStep,
                              public IStartupStep,
                              public IBackgroundStep,
                              public IForegroundStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
    void BackgroundExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
    void ResumeExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;

    /// The app's key with the video service on Android.
    std::string androidAppKey;
    /// The app's key with the video service on iOS.
    std::string iosAppKey;
};
