/*
 * Records unlocked level ids in the persisted state, without duplicates, and announces new ones.
 */
#include "game/foundation/scenes/LevelUnlockManager.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "game/foundation/scenes/SceneManifest.h"

DESCRIBE_SAVED(LevelUnlockManagerState).Field("unlockedLevels", &LevelUnlockManagerState::unlockedLevels);

// The casts are needed because the address of an overloaded method is ambiguous without a target
// type.
DESCRIBE(LevelUnlockManager)
    .Property("unlockedLevels", &LevelUnlockManager::unlockedLevels)
    .Method("UnlockLevel",
            static_cast<void (LevelUnlockManager::*)(const SceneManifestEntry&)>(&LevelUnlockManager::UnlockLevel))
    .Method("UnlockLevelID", static_cast<void (LevelUnlockManager::*)(int)>(&LevelUnlockManager::UnlockLevel));

bool LevelUnlockManager::IsLevelUnlocked(int level) const {
    return level <= 0 || Contains(unlockedLevels(), level);
}

void LevelUnlockManager::UnlockLevel(int level) {
    if (Contains(unlockedLevels(), level))
        return;
    // Stored before the event is raised, so listeners that ask IsLevelUnlocked already get true.
    InternalState().unlockedLevels.push_back(level);
    LevelUnlocked.Raise(level);
    NotifyStateChanged();
}

void LevelUnlockManager::UnlockLevel(const SceneManifestEntry& level) {
    UnlockLevel(level.unlockId);
}
