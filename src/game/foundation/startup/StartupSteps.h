#pragma once

#include "game/foundation/steps/ExecutionStep.h"

class GameConfig;

/// Publishes the configuration of this kind of build, and points the backend clients at its server.
class ConfigStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;

    /// A debug build uses the development configuration in any case.
    bool useDevelopmentConfig = true;
    /// The configuration of a release build that leaves `useDevelopmentConfig` off.
    GameConfig* productionGameConfig = nullptr;
    /// The configuration of a debug build, or of any build while `useDevelopmentConfig` is on.
    GameConfig* developmentGameConfig = nullptr;
};

/// Publishes the interface manager and sets it up.
class UIManagerSetupStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

/// Shows the loading screen at start-up, and the level's loading screen on travel.
class LoadingScreenStep : public ExecutionStep, public IStartupStep, public ISceneTransitionStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
    void SceneTransitionExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

/// Publishes the persistence manager and has it read the main file.
class PersistenceManagerSetupStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

/// Reads the save, or starts a new one, if that has not been done yet.
class LoadGameStateStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

/// Loads the item templates afresh and works out how each item is obtained and used.
class LoadItemsStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

/// Begins a session and reports it to analytics.
class SessionStartStep : public ExecutionStep, public IStartupStep, public IForegroundStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
    void ResumeExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

/// Switches the interface on and shows the HUD.
class EnableUIStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

/// Closes the loading screen, at start-up and after travel.
class CloseLoadingScreenStep : public ExecutionStep, public IStartupStep, public ISceneTransitionStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
    void SceneTransitionExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

/// Saves the game as it goes into the background.
class SaveGameStateStep : public ExecutionStep, public IBackgroundStep {
public:
    void BackgroundExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};
