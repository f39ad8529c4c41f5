/*
 * Answers for a price whether it can be paid, how it looks and how it is deducted and logged, by
 * switching on its cost type. Gold, gems, energy and stored items are each read from and charged
 * to the manager that holds them, which is reached through the service registry. A store purchase
 * or a video passes the affordability test at once, since its payment happens elsewhere. The
 * multiple price hands each call on to its single prices in list order. Testing and deducting are
 * separate calls, and deducting does not test the balance again.
 */
#include "game/economy/wallet/StoreCost.h"

#include "core/Exception.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/purchases/IAPManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/Common.h"
#include "game/foundation/util/StringUtils.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/UIManager.h"

#include <algorithm>

namespace {

// Ends the switches below for a type that they do not serve, such as a number read from content
// that matches no enumerator. Those switches have no default case, so a compiler that checks enum
// switches can point out a newly added type.
[[noreturn]] void ThrowUnsupported(CostType type) {
    throw ArgumentOutOfRangeException(Format("The cost type {0} cannot be used here.", type));
}

// The sprite tag stands directly before the number, so 50 gold with an icon is a coin followed by
// 50. The placeholders are numbered because the sprite name comes first in the text but second in
// the arguments.
std::string AmountText(int amount, bool icon, const char* spriteName) {
    return icon ? Format(R"(<sprite="MiscIconsAtlas" name="{1}">{0})", amount, spriteName) : ToText(amount);
}

// Counts by the item's unique id, the same key that `SubtractCurrency` removes by, so the test and
// the charge agree on what the item is.
int StoredCountOf(const BaseItemScript& item) {
    return AppInterface::StoredItemManager->GetCountOfItem(item.uniqueId);
}

} // namespace

// These names are the text form of the types; their order here follows neither the numbers nor the
// declaration.
DESCRIBE_ENUM(CostType, Gold, Gems, Energy, Items, IAP, AdVideo, None).InNamespace("Purchasing");

// `ToString` is overloaded, so the cast picks the form without a parameter for `Text`, which
// bindings therefore read without an icon.
DESCRIBE(StoreCost)
    .InNamespace("Purchasing")
    .Field("costType", &StoreCost::costType)
    .Field("currencyCost", &StoreCost::currencyCost)
    .Field("skuCost", &StoreCost::skuCost)
    .Field("itemCost", &StoreCost::itemCost)
    .Property("SKUCost", &StoreCost::SKUCost)
    .Property("CanAfford", &StoreCost::CanAfford)
    .Property("Icon", &StoreCost::Icon)
    .Property("Text", static_cast<std::string (StoreCost::*)() const>(&StoreCost::ToString));

DESCRIBE(MultiStoreCost)
    .InNamespace("Purchasing")
    .Field("costs", &MultiStoreCost::costs)
    .Property("CanAfford", &MultiStoreCost::CanAfford)
    .Property("MainCost", &MultiStoreCost::MainCost);

// `ToString` asks the purchase manager for the product under this converted id, not under the raw
// `skuCost`.
std::string StoreCost::SKUCost() const {
    return StringUtils::ToAndroidBundleID(skuCost);
}

bool StoreCost::CanAfford() const {
    switch (costType) {
    case CostType::Gold: return AppInterface::CurrencyManager->GoldAmount() >= currencyCost;
    case CostType::Gems: return AppInterface::CurrencyManager->GemsAmount() >= currencyCost;
    case CostType::Energy: return AppInterface::EnergyManager->CurrentEnergy() >= currencyCost;
    // An item price with no item set counts as payable. Otherwise 3 stored against a price of 3 is
    // enough, as the comparison includes equality.
    case CostType::Items: return !itemCost || StoredCountOf(*itemCost) >= currencyCost;
    case CostType::IAP:
    case CostType::AdVideo:
    case CostType::None: return true;
    }
    ThrowUnsupported(costType);
}

Sprite* StoreCost::Icon() const {
    switch (costType) {
    case CostType::Gold: return AppInterface::UIManager->coinIcon;
    case CostType::Gems: return AppInterface::UIManager->gemIcon;
    case CostType::Energy: return AppInterface::UIManager->energyIcon;
    case CostType::Items: return itemCost->Icon();
    case CostType::AdVideo: return AppInterface::UIManager->adIcon;
    case CostType::IAP:
    case CostType::None: return nullptr;
    }
    ThrowUnsupported(costType);
}

std::string StoreCost::ToString(bool icon) const {
    switch (costType) {
    case CostType::Gold: return AmountText(currencyCost, icon, "Coin");
    case CostType::Gems: return AmountText(currencyCost, icon, "Gem");
    case CostType::Energy: return AmountText(currencyCost, icon, "Energy");
    case CostType::Items:
        // Shows progress rather than a bare price: with 3 stored and 5 needed the text is "3/5".
        return (icon ? itemCost->SpriteTag() : "") + Format("{0}/{1}", StoredCountOf(*itemCost), currencyCost);
    case CostType::IAP: {
        const StoreProduct* product = AppInterface::IAPManager->GetProduct(SKUCost());
        // The price text comes from the store's product, already localized; until the product is
        // known the text is empty.
        return product ? product->localizedPriceString : "";
    }
    case CostType::AdVideo: return "WATCH";
    case CostType::None: return "Free";
    }
    ThrowUnsupported(costType);
}

// Takes the amount without testing it, so call `CanAfford` first. Free prices pass through
// untouched, a store price logs an error and changes nothing, and a video price throws.
void StoreCost::SubtractCurrency() const {
    switch (costType) {
    case CostType::Gold: return AppInterface::CurrencyManager->AddGold(-currencyCost);
    case CostType::Gems: return AppInterface::CurrencyManager->AddGems(-currencyCost);
    // Energy is consumed by a positive amount, whereas gold and gems are added with a negative
    // one; keep the signs apart when changing these lines.
    case CostType::Energy: return AppInterface::EnergyManager->ConsumeEnergy(currencyCost);
    case CostType::Items: AppInterface::StoredItemManager->RemoveItemID(itemCost->uniqueId, currencyCost); return;
    case CostType::IAP: return Log::Error("ChargeCurrency does not work for IAP costs.");
    case CostType::None: return;
    case CostType::AdVideo: break;
    }
    ThrowUnsupported(costType);
}

// Reports the amount that `SubtractCurrency` takes, but deducts nothing itself. Store and free
// prices leave no entry here, and a video price throws.
void StoreCost::LogSpent(const std::string& source, const std::string& description) const {
    using namespace CustomEvents;
    switch (costType) {
    case CostType::Gold: return LogCurrencySpent(source, description, Common::goldCurrency, currencyCost);
    case CostType::Gems: return LogCurrencySpent(source, description, Common::gemCurrency, currencyCost);
    case CostType::Energy: return LogCurrencySpent(source, description, Common::energyCurrency, currencyCost);
    case CostType::Items: return LogItemSpent(source, &*itemCost, description, currencyCost);
    case CostType::IAP:
    case CostType::None: return;
    case CostType::AdVideo: break;
    }
    ThrowUnsupported(costType);
}

// An empty list is affordable, which matches the free price that `MainCost` gives for it.
bool MultiStoreCost::CanAfford() const {
    return std::ranges::all_of(costs, &StoreCost::CanAfford);
}

StoreCost MultiStoreCost::MainCost() const {
    return costs.empty() ? StoreCost{CostType::None} : costs.front();
}

// Charges the prices one after another with no rollback: if one throws, those before it stay
// deducted.
void MultiStoreCost::SubtractCurrency() const {
    for (const StoreCost& cost : costs)
        cost.SubtractCurrency();
}

void MultiStoreCost::LogSpent(const std::string& source, const std::string& description) const {
    for (const StoreCost& cost : costs)
        cost.LogSpent(source, description);
}
