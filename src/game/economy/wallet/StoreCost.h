#pragma once

#include "core/object/Ref.h"

#include <string>
#include <vector>

class BaseItemScript;
class Sprite;

/// What a price is paid in. The numbers are those that files and saves hold.
enum class CostType {
    /// Gold, `currencyCost` of it.
    Gold = 0,
    /// Gems, `currencyCost` of them.
    Gems = 1,
    /// Energy, `currencyCost` of it.
    Energy = 3,
    /// `currencyCost` of `itemCost`, from the pantry.
    Items = 4,
    /// A store purchase of `skuCost`.
    IAP = 2,
    /// Watching a video.
    AdVideo = 6,
    /// Nothing: it is free.
    None = 5,
};

/// A price. To pay one: test `CanAfford`, then `SubtractCurrency` and `LogSpent`. A store or video price is never
/// deducted: the caller starts a purchase or shows a video instead.
struct StoreCost {
    /// The product id as this store knows it.
    std::string SKUCost() const;
    /// The player can pay it now; a store price or a video always can.
    bool CanAfford() const;
    /// Null for a store price and for a free one.
    Sprite* Icon() const;
    /// With `icon`, an inline sprite comes before the amount.
    std::string ToString(bool icon) const;
    /// The price as text, such as "50" or the store's price.
    std::string ToString() const { return ToString(false); }

    void SubtractCurrency() const;
    void LogSpent(const std::string& source, const std::string& description) const;

    /// What is paid: a currency, items, a store purchase or a video.
    CostType costType = CostType::Gold;
    /// The amount of currency, or the number of items.
    int currencyCost = 0;
    /// The product id of a store price.
    std::string skuCost{};
    /// The item of a price in items.
    Ref<BaseItemScript> itemCost{};
};

/// Several prices that are paid together, in order.
struct MultiStoreCost {
    /// The player can pay every one of the prices.
    bool CanAfford() const;
    /// The first price, or a free one if there is none.
    StoreCost MainCost() const;

    void SubtractCurrency() const;
    void LogSpent(const std::string& source, const std::string& description) const;

    /// The prices.
    std::vector<StoreCost> costs;
};
