/*
 * Ties a purchasable level to a modifier. DoUpgrade charges for the step and raises the backing
 * stat; the subscription made in Initialize then carries changes of that stat into the modifier's
 * active count.
 */
#include "game/progression/stats/StatUpgradeChain.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/progression/stats/MutableValueStat.h"
#include "game/progression/stats/StatModifier.h"

DESCRIBE(StatUpgradeChain)
    .Field("backingStat", &StatUpgradeChain::backingStat, FieldFlags::Required)
    .Field("costs", &StatUpgradeChain::costs)
    .Field("upgradedModifier", &StatUpgradeChain::upgradedModifier)
    .Property("CurrentLevel", &StatUpgradeChain::CurrentLevel)
    .Property("MaxLevel", &StatUpgradeChain::MaxLevel);

void StatUpgradeChain::Initialize() {
    UpdateStatsActive();
    // The flag keeps a second Initialize from subscribing twice, and OnUnloaded clears it again.
    if (!std::exchange(_subscribed, true) && backingStat)
        backingStat->ValueChanged.Subscribe(this, &StatUpgradeChain::UpdateStatsActive);
}

void StatUpgradeChain::OnUnloaded() {
    if (std::exchange(_subscribed, false) && backingStat)
        backingStat->ValueChanged.Unsubscribe(this);
}

void StatUpgradeChain::UpdateStatsActive() {
    if (backingStat && upgradedModifier)
        upgradedModifier->SetActiveCount(backingStat->IntValue());
}

int StatUpgradeChain::CurrentLevel() const {
    return backingStat->MutableIntValue();
}

MultiStoreCost StatUpgradeChain::CurrentCost() const {
    const int level = CurrentLevel();
    // Level 1 of three costs gives costs[1], the price of reaching level 2; level 3 gives an empty
    // cost.
    return level >= 0 && level < MaxLevel() ? costs[level] : MultiStoreCost();
}

void StatUpgradeChain::DoUpgrade(bool charge) {
    const int nextLevel = CurrentLevel() + 1;
    if (charge) {
        // The price depends on the current level, so it is taken before the level goes up.
        const MultiStoreCost cost = CurrentCost();
        cost.SubtractCurrency();
        cost.LogSpent("StatUpgradeChain", Format("{0} lvl {1}", Name(), nextLevel));
    }
    backingStat->SetMutableIntValue(nextLevel);
}
