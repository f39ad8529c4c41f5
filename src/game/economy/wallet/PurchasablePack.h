#pragma once

#include "engine/content/Asset.h"
#include "game/economy/wallet/Reward.h"
#include "game/economy/wallet/StoreCost.h"

/// Goods with a price: what the market, the value packs and the speed boost sell.
class PurchasablePack : public Asset {
public:
    /// What the pack gives, as a reward.
    Reward Contents() const;
    /// Grants the contents and logs them.
    void GrantContents(Vector3 dooberSource, bool fromUI) const;

    /// The price: a store product, a currency, items or a video.
    StoreCost cost;
    /// Gold that the pack gives.
    int goldAmount = 0;
    /// Gems that the pack gives.
    int gemsAmount = 0;
    /// Energy that the pack gives.
    int energyAmount = 0;
    /// Items that the pack gives, each as many times as the amount at the same place in `itemAmounts`.
    std::vector<Ref<BaseItemScript>> items;
    /// How many of each of `items`.
    std::vector<int> itemAmounts;
};
