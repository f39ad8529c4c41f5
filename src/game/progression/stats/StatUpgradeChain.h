#pragma once

#include "engine/content/Asset.h"
#include "game/economy/wallet/StoreCost.h"

class MutableValueStat;
class StatModifier;

/// A priced track of levels. The level is a saved stat, and is the active count of one modifier.
class StatUpgradeChain : public Asset {
public:
    /// Its owner calls this at start-up, before anything reads the modifier.
    void Initialize();
    void UpdateStatsActive();

    /// The level reached, from 0.
    int CurrentLevel() const;
    /// The top level: one for each cost.
    int MaxLevel() const { return static_cast<int>(costs.size()); }
    /// Empty at the top level.
    MultiStoreCost CurrentCost() const;
    /// The caller has checked that there is a next level and that it is affordable.
    void DoUpgrade(bool charge);

    /// The saved stat that holds the level.
    MutableValueStat* backingStat = nullptr;
    /// For leaving level 0, level 1 and so on.
    std::vector<MultiStoreCost> costs;
    /// The modifier that is active once for each level.
    StatModifier* upgradedModifier = nullptr;

protected:
    void OnUnloaded() override;

private:
    bool _subscribed = false;
};
