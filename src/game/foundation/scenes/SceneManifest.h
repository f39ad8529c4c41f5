#pragma once

#include "engine/content/Asset.h"

#include <vector>

class Sprite;

/// One level that the player can travel to.
class SceneManifestEntry : public Asset {
public:
    /// The level's name as the travel window shows it.
    std::string displayName;
    /// The scene file of the level, under `Scenes/`, without ".json".
    std::string sceneName;
    /// The level's picture on its travel button.
    Sprite* icon = nullptr;
    /// The level id: the `unlockId` of the scene's `GameLevel`.
    int unlockId = 0;
};

/// The list of levels. The first is home.
class SceneManifest : public Asset {
public:
    static constexpr std::string_view SceneManifestPath = "SceneManifest";

    /// Never null.
    static SceneManifest* Instance();

    SceneManifestEntry& Home() const { return *entries.front(); }
    /// The first entry with that level id, or null.
    SceneManifestEntry* Find(int unlockId) const;

    /// The levels, home first.
    std::vector<SceneManifestEntry*> entries;

protected:
    void OnLoaded() override;
};
