#pragma once

#include "engine/content/Asset.h"
#include "game/economy/wallet/Reward.h"
#include "game/economy/wallet/StoreCost.h"

/// Goods with a price: what the market, the value packs and the speed boost sell.
class PurchasablePack : public Asset {
public:
    Reward Contents() const;
    /// Grants the contents and logs them.
    void GrantContents(Vector3 dooberSource, bool fromUI) const;

    StoreCost cost;
    int goldAmount = 0;
    int gemsAmount = 0;
    int energyAmount = 0;
    std::vector<Ref<BaseItemScript>> items;
    std::vector<int> itemAmounts;
};
