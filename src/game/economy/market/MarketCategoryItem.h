#pragma once

#include "core/object/Ref.h"

#include <string>

class BaseItemScript;
class PurchasablePack;
class Sprite;

/// One thing that the market may offer.
class MarketCategoryItem {
public:
    // What stands for the pack's contents; nothing without a pack.
    BaseItemScript* ItemPrefab() const;
    int Quantity() const;
    std::string DisplayName() const;
    Sprite* Icon() const;

    /// What is sold, and for what.
    PurchasablePack* pack = nullptr;
    /// A price in gold may be asked in gems instead.
    bool canCostGems = true;
    /// 0 or less is no limit.
    int stockPerDay = 1;
    /// It is on offer at every refresh, whatever `maxItemsAvailable` of its category says.
    bool alwaysAvailable = false;
    /// Its name in the market, in place of the pack's.
    std::string overrideDisplayName;
    /// Its picture in the market, in place of the pack's.
    Sprite* overrideIcon = nullptr;
    /// It is offered only once this is discovered.
    Ref<BaseItemScript> requiredDiscoveredItem;
};
