#pragma once

#include "game/foundation/steps/ExecutionStep.h"

class GameConfig;

/// Publishes the configuration of this kind of build, and points the backend clients at its server.
class ConfigStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;

    /// A debug build uses the development configuration in any case.
    bool useDevelopmentConfig = true;
    GameConfig* productionGameConfig = nullptr;
    GameConfig* developmentGameConfig = nullptr;
};

class UIManagerSetupStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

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

class LoadGameStateStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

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

class EnableUIStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

class CloseLoadingScreenStep : public ExecutionStep, public IStartupStep, public ISceneTransitionStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
    void SceneTransitionExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

class SaveGameStateStep : public ExecutionStep, public IBackgroundStep {
public:
    void BackgroundExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};
