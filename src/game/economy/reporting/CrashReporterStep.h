#pragma once

#include "game/foundation/steps/ExecutionStep.h"

/// Starts crash reporting, and turns the progress of its queue into breadcrumbs.
class CrashReporterStep : public ExecutionStep, public IStartupStep {
public:
    static constexpr const char* FirstLaunchUserTabName = "First Launch Info";

    /// Stands for the player on a first launch until the real id is known; empty otherwise.
    static GameStatic<std::string> FirstLaunchTempUserHash;

    static void SetupTempUserID();
    static void UpdateActualUserID(const std::string& userId);
    static void SetupBreadcrumbs(ExecutionStepQueue& queue);

    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;

    /// The game's key with the crash-report service; empty turns crash reports off, with an error in the log.
    std::string crashReportApiKey;
};
