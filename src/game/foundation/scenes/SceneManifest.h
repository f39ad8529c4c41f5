#pragma once

#include "engine/content/Asset.h"

#include <vector>

class Sprite;

/// One level that the player can travel to.
class SceneManifestEntry : public Asset {
public:
    std::string displayName;
    std::string sceneName;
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

    std::vector<SceneManifestEntry*> entries;

protected:
    void OnLoaded() override;
};
