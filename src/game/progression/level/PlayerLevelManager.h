#pragma once

#include "game/foundation/persistence/PersistedObject.h"

struct PlayerLevelManagerState {
    int currentLevel = 1;
    /// Gathered inside the current level.
    int currentExperience = 0;
};

/// The player's level, the experience towards the next one, and what each level pays.
class PlayerLevelManager : public PersistedManager<PlayerLevelManagerState> {
public:
    void Initialize() override;

    /// The player's level, from 1.
    int CurrentLevel() const { return InternalState().currentLevel; }
    /// The experience gathered towards the next level.
    int CurrentExperience() const { return InternalState().currentExperience; }
    /// The experience that the next level costs.
    int ExpToNextLevel() const;
    /// Climbs as many levels as it pays for.
    void GainExp(int expValue);

    int CoinsFromLevelUp(int previousLevel) const;
    int EnergyFromLevelUp(int previousLevel) const;
    int GemsFromLevelUp(int /*previousLevel*/) const { return 0; }

    /// Once for each level.
    Event<> LeveledUp;
    Event<int> ExpGained;

    // For leaving level 1, level 2 and so on. The last entry serves every higher level.
    /// The experience that leaving each level costs, from level 1; the last entry serves every higher level. Each above
    /// 0.
    std::vector<int> levelExpCosts{30, 45, 60, 120, 150, 200, 250, 300, 350, 400, 450};
    /// The energy paid for leaving each level, from level 1; the last entry serves every higher level.
    std::vector<int> levelEnergyReward{5, 10, 15, 20, 30, 40, 50};
    /// For each result of a merge.
    int expPerMerge = 3;
};
