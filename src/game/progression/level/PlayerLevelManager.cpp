/*
 * Turns gained experience into levels and looks up what each level costs and pays. GainExp adds to
 * the saved record and climbs while the gathered experience covers the current level's cost. Both
 * tables are read through EntryForLevel, which relies on Initialize to reject empty ones.
 */
#include "game/progression/level/PlayerLevelManager.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"

#include <algorithm>

namespace {

constexpr int LastBeginnerLevel = 2;
constexpr int BeginnerCoins = 50;
constexpr int RegularCoins = 100;

// Level 1 reads the first entry, and levels beyond the table read the last: with 11 entries, level
// 15 is clamped to 11 and reads index 10.
int EntryForLevel(const std::vector<int>& table, int level) {
    return table[std::clamp(level, 1, static_cast<int>(table.size())) - 1];
}

} // namespace

DESCRIBE_SAVED(PlayerLevelManagerState)
    .Field("currentLevel", &PlayerLevelManagerState::currentLevel)
    .Field("currentExperience", &PlayerLevelManagerState::currentExperience);

DESCRIBE(PlayerLevelManager)
    .Field("levelExpCosts", &PlayerLevelManager::levelExpCosts)
    .Field("levelEnergyReward", &PlayerLevelManager::levelEnergyReward)
    .Field("expPerMerge", &PlayerLevelManager::expPerMerge)
    .Property("CurrentLevel", &PlayerLevelManager::CurrentLevel)
    .Property("CurrentExperience", &PlayerLevelManager::CurrentExperience)
    .Property("ExpToNextLevel", &PlayerLevelManager::ExpToNextLevel)
    .Method("GainExp", &PlayerLevelManager::GainExp);

void PlayerLevelManager::Initialize() {
    // A level that costs nothing would be climbed without end.
    if (levelEnergyReward.empty() || levelExpCosts.empty() || std::ranges::min(levelExpCosts) <= 0)
        throw InvalidDataException("The level tables need at least one entry each, and every cost must be above 0.");
}

int PlayerLevelManager::ExpToNextLevel() const {
    return EntryForLevel(levelExpCosts, CurrentLevel());
}

void PlayerLevelManager::GainExp(int expValue) {
    PlayerLevelManagerState& state = InternalState();
    state.currentExperience += expValue;
    // Raised before the climb, so listeners still see the old level.
    ExpGained.Raise(expValue);
    // The cost is read anew on each pass because it follows the level, so it must be subtracted
    // before the level rises. With costs of 30 and 45, gaining 80 at level 1 with nothing gathered
    // ends at level 3 with 5 left.
    while (state.currentExperience >= ExpToNextLevel()) {
        state.currentExperience -= ExpToNextLevel();
        ++state.currentLevel;
        LeveledUp.Raise();
        AppInterface::RecipeUnlockManager->RefreshUnlockedRecipes(nullptr);
    }
    NotifyStateChanged();
}

int PlayerLevelManager::CoinsFromLevelUp(int previousLevel) const {
    return previousLevel >= 1 && previousLevel <= LastBeginnerLevel ? BeginnerCoins : RegularCoins;
}

int PlayerLevelManager::EnergyFromLevelUp(int previousLevel) const {
    return EntryForLevel(levelEnergyReward, previousLevel);
}
