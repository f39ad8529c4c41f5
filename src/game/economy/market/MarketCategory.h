#pragma once

#include "engine/content/Asset.h"
#include "game/economy/market/MarketCategoryItem.h"

#include <vector>

/// The entries from which the market draws one kind of offer. Saves know it by its name, and an entry by its place.
class MarketCategory : public Asset {
public:
    /// 0 or less offers every eligible entry.
    int maxItemsAvailable = 0;
    /// The entries that may be offered.
    std::vector<MarketCategoryItem> items;
};
