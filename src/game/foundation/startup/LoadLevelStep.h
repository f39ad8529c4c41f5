#pragma once

#include "game/foundation/steps/ExecutionStep.h"

class SceneManifestEntry;

/// Brings in a level: at start-up the one that the save names, and on a journey the one that the run names.
class LoadLevelStep : public ExecutionStep, public IStartupStep, public ISceneTransitionStep {
public:
    bool StartupIsAsyncExecution() const override { return true; }
    bool StartupIsAsyncExecutionCompleted() const override { return _isLoaded; }
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;

    bool SceneTransitionIsAsyncExecution() const override { return true; }
    bool SceneTransitionIsAsyncExecutionCompleted() const override { return _isLoaded; }
    void SceneTransitionExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;

private:
    Routine LoadLevel(SceneManifestEntry* level, bool transition);

    bool _isLoaded = false;
    /// Skipping a cut-scene starts an execution while the one before still runs.
    int _latestExecution = 0;
};
