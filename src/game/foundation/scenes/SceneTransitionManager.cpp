/*
 * Carries the player from one level scene to another while the scene holding this manager stays
 * loaded. A request enters the step queue and comes back through LoadGameLevel; LoadScene then
 * plays the optional cut-scene, and ChangeScene unloads the old level, releases unused content,
 * loads the new scene additively and enters it. These coroutines share _currentScene, _nextScene
 * and _isTransitioning and suspend often, so a second journey can begin during the cut-scene;
 * LoadScene checks afterwards whether it was overtaken. The id of the entered level is stored
 * last.
 */
#include "game/foundation/scenes/SceneTransitionManager.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/board/level/GameLevel.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/Interstitial.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/foundation/steps/ExecutionStepQueue.h"
#include "game/foundation/steps/LifeCycleManager.h"
#include "game/foundation/steps/StepRunners.h"
#include "game/kitchen/characters/Tarnia.h"
#include "game/kitchen/idle/IdleProgressManager.h"
#include "game/menus/UIManager.h"
#include "platform/Platform.h"

namespace {

// The parameters are taken by value so that the coroutine keeps its own across suspensions. At
// least one frame passes even for an operation that is already done, which gives the new text a
// chance to be drawn.
Routine ShowProgress(AsyncOperation operation, std::string text) {
    AppInterface::UIManager->UpdateLoadingScreen(operation, text);
    do {
        co_await NextFrame();
    } while (!operation.IsDone());
}

/// Logs why, if there is none.
GameLevel* FindLevel(const SceneManifestEntry& entry) {
    const Scene* scene = SceneManager::Find(entry.sceneName);
    if (!scene) {
        Log::Error("Error: scene {0} is not loaded after operation completed.", entry);
        return nullptr;
    }
    for (const SceneObject* root : scene->RootObjects()) {
        if (GameLevel* level = root->GetComponent<GameLevel>())
            return level;
    }
    Log::Error("Error: scene {0} must have a GameLevel at the root level.", entry);
    return nullptr;
}

void PlayIntro(TimelinePlayer& introCutscene) {
    // Closed first, or the intro would play behind the loading screen.
    AppInterface::UIManager->CloseLoadingScreen();
    introCutscene.Play();
    if (Tarnia* cook = Tarnia::instance())
        cook->PlayIntroAnimation();
    else
        Log::Error("Error: tarnia does not exist.");
}

} // namespace

DESCRIBE_SAVED(SceneTransitionManagerState).Field("currentLevelID", &SceneTransitionManagerState::currentLevelID);

DESCRIBE(SceneTransitionManager)
    .Field("homeScene", &SceneTransitionManager::homeScene, FieldFlags::Required)
    .Property("IsTransitioning", &SceneTransitionManager::IsTransitioning)
    .Property("CurrentScene", &SceneTransitionManager::CurrentScene)
    .Property("NextScene", &SceneTransitionManager::NextScene)
    .Method("GoToGameLevel", &SceneTransitionManager::GoToGameLevel)
    .Method("GoToHomeLevel", &SceneTransitionManager::GoToHomeLevel);

void SceneTransitionManager::LoadDefaultState() {
    PersistedManager::LoadDefaultState();
    InternalState().currentLevelID = homeScene->unlockId;
}

// Queues the request; the loading step reads level and transition back from the metadata under the
// same key. A null level makes it load the saved level.
void SceneTransitionManager::GoToGameLevel(SceneManifestEntry* level, bool transition) {
    StartExecutionArgs args("SceneTransition");
    (*args.Metadata)[SceneTransitionArgs::MetadataKey] = Value::Of(SceneTransitionArgs{level, transition});
    AppInterface::LifeCycleManager->StartupStepQueue->StartExecution<SceneTransitionStepRunner>(args);
}

void SceneTransitionManager::GoToHomeLevel(bool transition) {
    GoToGameLevel(&SceneManifest::Instance()->Home(), transition);
}

Routine SceneTransitionManager::LoadDefaultLevel() {
    SceneManifestEntry* entry = SceneManifest::Instance()->Find(InternalState().currentLevelID);
    if (!entry) {
        Log::Error("Invalid current level id. Loading main level.");
        entry = &SceneManifest::Instance()->Home();
    }
    co_await LoadGameLevel(entry, false);
}

Routine SceneTransitionManager::LoadGameLevel(SceneManifestEntry* level, bool transition) {
    // A request that arrives while a change is under way is dropped, not queued.
    if (_isTransitioning)
        co_return;
    AppInterface::UIManager->HideItemOptions();
    co_await LoadScene(level, transition);
}

Routine SceneTransitionManager::LoadScene(SceneManifestEntry* scene, bool transition) {
    const TimeSpan start = Platform::Clock().Monotonic();
    const SceneManifestEntry* origin = _currentScene;
    if (scene == origin)
        co_return;
    // Set before the cut-scene because its skip button asks NextScene for the destination.
    _nextScene = scene;

    if (transition) {
        co_await PlayInterstitial();
        // _isTransitioning is not yet set during the cut-scene, so another journey could start; a
        // set flag or a moved _currentScene shows that one did.
        const bool overtaken = _isTransitioning || _currentScene != origin;
        // The exchange stands first so that the flag is cleared even when this journey was
        // overtaken; with the operands swapped it could stay set and cancel the next journey that
        // has a cut-scene.
        if (std::exchange(transitionSkipped, false) || overtaken)
            co_return;
    }

    _isTransitioning = true;
    try {
        co_await ChangeScene(scene, transition);
    } catch (...) {
        // Without this a failed change would block later journeys in LoadGameLevel.
        _isTransitioning = false;
        AppInterface::UIManager->SetBetweenLevels(false);
        throw;
    }
    AppInterface::UIManager->SetBetweenLevels(false);
    if (!scene || _currentScene != scene)
        co_return;

    co_await NextFrame();
    // The start was taken before the cut-scene, so with a transition the time includes it, plus
    // one frame in the new level.
    CustomEvents::LogSceneLoadTime(scene->sceneName, (Platform::Clock().Monotonic() - start).TotalMilliseconds(),
                                   transition);
}

Routine SceneTransitionManager::PlayInterstitial() {
    float duration = 0;
    if (Interstitial* interstitial = GameLevel::Current() ? GameLevel::Current()->outInterstitial.Get() : nullptr) {
        interstitial->PlayInterstitial();
        if (const auto* timeline = interstitial->GetComponentInChildren<TimelinePlayer>())
            duration = timeline->Duration();
        Log::Info("Interstitial duration: {0}", duration);
    }

    // A skip ends the wait, so that its flag is gone before any later journey could take it for its own.
    const float end = Time::Now() + duration;
    // With no interstitial the duration is 0 and a single frame passes. Started at time 10 with a
    // duration of 4, the wait ends at the first frame from 14 on.
    do {
        co_await NextFrame();
    } while (Time::Now() < end && !transitionSkipped);
}

Routine SceneTransitionManager::ChangeScene(SceneManifestEntry* scene, bool transition) {
    if (_currentScene)
        co_await LeaveCurrentScene();
    // Comes after the old level is unloaded, so that content used by that level alone can be
    // released too.
    co_await ShowProgress(Content::ReleaseUnused(), "Cleaning Up...");

    // Set before loading because UnloadCurrentScene, called below if no GameLevel is found, works
    // on it.
    _currentScene = scene;
    if (!scene) {
        Log::Error("Error: there is no scene to load.");
        _isTransitioning = false;
        co_return;
    }

    const AsyncOperation loading = SceneManager::LoadAsync(scene->sceneName, SceneManager::LoadMode::Additive);
    co_await ShowProgress(loading, "Loading Level...");
    if (GameLevel* level = FindLevel(*scene)) {
        co_await EnterLevel(level, transition);
        co_return;
    }
    co_await UnloadCurrentScene();
    _isTransitioning = false;
}

Routine SceneTransitionManager::LeaveCurrentScene() {
    AppInterface::UIManager->SetBetweenLevels(true);
    AppInterface::IdleProgressManager->ClearIdleWave();
    // The exit notice and the teardown work on the level's live objects, so they run before the
    // unload.
    GameLevel::Current()->NotifyExit();
    GameLevel::Current()->TearDown();
    co_await UnloadCurrentScene();
}

Routine SceneTransitionManager::UnloadCurrentScene() {
    SceneManager::SetActiveScene(*Owner().GetScene());
    if (Scene* scene = SceneManager::Find(_currentScene->sceneName)) {
        const AsyncOperation unloading = SceneManager::UnloadAsync(scene);
        co_await ShowProgress(unloading, "Leaving Level...");
    }
    _currentScene = nullptr;
}

Routine SceneTransitionManager::EnterLevel(Ref<GameLevel> level, bool transition) {
    SceneManager::SetActiveScene(*level->Owner().GetScene());
    GameLevel::SetCurrent(level);
    level->Setup();
    if (transition && level->introCutscene)
        PlayIntro(*level->introCutscene);
    co_await NextFrame();

    level->NotifyEnter();
    // Cleared before the event, or a journey started by a listener could be dropped.
    _isTransitioning = false;
    ChangedLevel.Raise(*level);
    InternalState().currentLevelID = level->unlockId;
    NotifyStateChanged();
}
