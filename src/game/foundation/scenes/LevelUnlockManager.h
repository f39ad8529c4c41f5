#pragma once

#include "game/foundation/persistence/PersistedObject.h"

class SceneManifestEntry;

struct LevelUnlockManagerState {
    std::vector<int> unlockedLevels;
};

/// Keeps the levels that the player has opened for travel.
class LevelUnlockManager : public PersistedManager<LevelUnlockManagerState> {
public:
    /// In the order they were unlocked.
    const std::vector<int>& unlockedLevels() const { return InternalState().unlockedLevels; }
    /// Ids of 0 and below always are.
    bool IsLevelUnlocked(int level) const;
    /// Opens a level for travel and remembers it; one that is open already changes nothing.
    void UnlockLevel(int level);
    void UnlockLevel(const SceneManifestEntry& level);

    Event<int> LevelUnlocked;
};
