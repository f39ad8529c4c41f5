#pragma once

#include "game/foundation/persistence/PersistedObject.h"

class GameLevel;
class SceneManifestEntry;

/// Where a "SceneTransition" run goes.
struct SceneTransitionArgs {
    static constexpr const char* MetadataKey = "sceneTransitionArgs";

    SceneManifestEntry* level = nullptr;
    /// Play the cut-scene of the level that is left and the intro of the one entered.
    bool shouldTransition = true;
};

struct SceneTransitionManagerState {
    int currentLevelID = -1;
};

/// Takes the player from level to level, and remembers the last one that was entered.
class SceneTransitionManager : public PersistedManager<SceneTransitionManagerState> {
public:
    /// Travels behind the loading screen.
    void GoToGameLevel(SceneManifestEntry* level, bool transition);
    /// Travels home behind the loading screen, with the cut-scenes if `transition` is true.
    void GoToHomeLevel(bool transition);

    // For the level loading step
    Routine LoadDefaultLevel();
    Routine LoadGameLevel(SceneManifestEntry* level, bool transition);

    /// From when the old level is left until the new one is entered.
    bool IsTransitioning() const { return _isTransitioning; }
    /// Null before the first load.
    SceneManifestEntry* CurrentScene() const { return _currentScene; }
    /// The level being travelled to, while travelling; null otherwise.
    SceneManifestEntry* NextScene() const { return _nextScene; }

    void LoadDefaultState() override;

    Event<GameLevel&> ChangedLevel;

    /// Where a new game starts.
    SceneManifestEntry* homeScene = nullptr;
    bool transitionSkipped = false;

private:
    Routine LoadScene(SceneManifestEntry* scene, bool transition);
    Routine PlayInterstitial();
    Routine ChangeScene(SceneManifestEntry* scene, bool transition);
    Routine LeaveCurrentScene();
    Routine UnloadCurrentScene();
    Routine EnterLevel(Ref<GameLevel> level, bool transition);

    bool _isTransitioning = false;
    SceneManifestEntry* _currentScene = nullptr;
    SceneManifestEntry* _nextScene = nullptr;
};
