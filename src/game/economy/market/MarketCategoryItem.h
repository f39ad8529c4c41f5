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

    PurchasablePack* pack = nullptr;
    /// A price in gold may be asked in gems instead.
    bool canCostGems = true;
    /// 0 or less is no limit.
    int stockPerDay = 1;
    bool alwaysAvailable = false;
    std::string overrideDisplayName;
    Sprite* overrideIcon = nullptr;
    /// It is offered only once this is discovered.
    Ref<BaseItemScript> requiredDiscoveredItem;
};
