/*
 * Runs the level load for a start-up or a scene transition and marks the step loaded when it ends,
 * even after a logged exception. Start-up passes a null level, which means the saved one.
 */
#include "game/foundation/startup/LoadLevelStep.h"

#include "core/containers/OrderedMap.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/menus/UIManager.h"

DESCRIBE(LoadLevelStep);

void LoadLevelStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    StartRoutine(LoadLevel(nullptr, true));
}

void LoadLevelStep::SceneTransitionExecution(ExecutionStepQueue&, StepMetadata& metadata) {
    if (const auto* args = metadata.At(SceneTransitionArgs::MetadataKey).As<SceneTransitionArgs>()) {
        StartRoutine(LoadLevel(args->level, args->shouldTransition));
        return;
    }
    Log::Error("No arguments found when transitioning between scenes.");
    _isLoaded = true;
}

Routine LoadLevelStep::LoadLevel(SceneManifestEntry* level, bool transition) {
    const int execution = ++_latestExecution;
    _isLoaded = false;
    try {
        AppInterface::UIManager->UpdateLoadingScreen("Loading level...");
        if (level)
            co_await AppInterface::SceneTransitionManager->LoadGameLevel(level, transition);
        else
            co_await AppInterface::SceneTransitionManager->LoadDefaultLevel();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Skipping a cut-scene starts run 2 while run 1 still waits. Run 1 then returns early, finds 1
    // against 2 and leaves the flag to run 2, which may still be loading.
    if (execution == _latestExecution)
        _isLoaded = true;
}
