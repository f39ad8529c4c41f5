/*
 * Draws the market's offers at intervals, charges for them and tracks their remaining stock in
 * saved state. The first draw happens on the first request for offers; after that the update loop
 * redraws once the interval has passed. Offers are handed out as shared pointers, so a sale
 * through a card lowers the stock held here, and a card can outlive the draw it came from. A save
 * holds an offer's index but not its pointers, so LoadState must look up the entries again before
 * offers are used.
 */
#include "game/economy/market/MarketManager.h"

#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "game/board/behaviours/Decoration.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/market/MarketCategory.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "platform/Random.h"
#include "platform/Store.h"

// `Item` and `Category` are left out because ResolveOffers sets them again from the category's
// name and `index`.
DESCRIBE_SAVED(AvailableItemInfo)
    .Named("MarketManager+AvailableItemInfo")
    .Field("index", &AvailableItemInfo::index)
    .Field("amountRemaining", &AvailableItemInfo::amountRemaining)
    .Field("costsGems", &AvailableItemInfo::costsGems)
    .Field("costsAd", &AvailableItemInfo::costsAd);

DESCRIBE_SAVED(MarketManagerState)
    .Named("MarketManager+StateType")
    .Field("availableItemsPerCategory", &MarketManagerState::availableItemsPerCategory)
    .Field("lastRefresh", &MarketManagerState::lastRefresh)
    .Field("newItemsAvailable", &MarketManagerState::newItemsAvailable)
    .Field("unlocked", &MarketManagerState::unlocked);

DESCRIBE(MarketManager)
    .Field("refreshTimeHMS", &MarketManager::refreshTimeHMS)
    .Field("categories", &MarketManager::categories)
    .Property("Unlocked", &MarketManager::Unlocked, &MarketManager::SetUnlocked)
    .Property("NewItemsAvailable", &MarketManager::NewItemsAvailable, &MarketManager::SetNewItemsAvailable)
    .Property("TimeUntilRefresh", &MarketManager::TimeUntilRefresh)
    .Method("RefreshAvailableItems", &MarketManager::RefreshAvailableItems);

DESCRIBE(UnlockMarket).Method("Activate", &UnlockMarket::Activate);

namespace {

constexpr float GemPriceThreshold = 0.5f;

bool IsDiscovered(const BaseItemScript& item) {
    return AppInterface::CompendiumManager->IsItemUnlocked(item.uniqueId);
}

bool IsEligible(const MarketCategoryItem& entry) {
    if (entry.requiredDiscoveredItem && !IsDiscovered(*entry.requiredDiscoveredItem))
        return false;
    const BaseItemScript* item = entry.ItemPrefab();
    // A decoration is no longer offered once discovered; other goods stay eligible, as does a pack
    // without an item.
    return !(item && item->GetComponent<Decoration>() && IsDiscovered(*item));
}

bool IsSoldAs(const MarketCategoryItem& entry, const StoreProduct& product) {
    return entry.pack->cost.costType == CostType::IAP && entry.pack->cost.SKUCost() == product.id;
}

std::shared_ptr<AvailableItemInfo> MakeOffer(MarketCategory& category, int index, int stock) {
    return std::make_shared<AvailableItemInfo>(AvailableItemInfo{
        .index = index, .amountRemaining = stock, .Item = &category.items[index], .Category = &category});
}

/// Selection sampling, in which the entries that are always there count against the limit.
MarketOffers DrawOffers(MarketCategory& category) {
    std::vector<int> eligible;
    for (int index = 0; index < CountOf(category.items); ++index) {
        if (IsEligible(category.items[index]))
            eligible.push_back(index);
    }
    const int count = CountOf(eligible);
    // With 10 eligible entries a limit of 4 gives 4, and a limit of 0 gives 10; with 3 eligible, a
    // limit of 4 gives 3.
    const int wanted = category.maxItemsAvailable > 0 ? std::min(category.maxItemsAvailable, count) : count;

    MarketOffers offers;
    for (int i = 0; i < count; ++i) {
        const MarketCategoryItem& entry = category.items[eligible[i]];
        const int missing = wanted - CountOf(offers);
        // The chance is the places left over the entries left. For 2 of 4 the first entry has 2/4;
        // if it is passed over, the next has 2/3, then 2/2, so the ratio reaches 1 in time to fill
        // the limit. Earlier draws reserve no place for an always-available entry late in the
        // list, which can therefore take the total past the limit.
        const bool chosen =
            entry.alwaysAvailable || wanted == count ||
            (missing > 0 && Random::Value() <= static_cast<float>(missing) / static_cast<float>(count - i));
        if (!chosen)
            continue;
        offers.push_back(
            MakeOffer(category, eligible[i], entry.stockPerDay > 0 ? entry.stockPerDay : AvailableItemInfo::Unlimited));
        // Only a gold price can turn into gems. The choice is made once per draw and saved, so the
        // price does not flicker between redraws of a card.
        offers.back()->costsGems =
            entry.canCostGems && entry.pack->cost.costType == CostType::Gold && Random::Value() > GemPriceThreshold;
    }
    return offers;
}

} // namespace

std::shared_ptr<AvailableItemInfo> AvailableItemInfo::AdItemInfo(MarketCategoryItem& entry) {
    return std::make_shared<AvailableItemInfo>(
        AvailableItemInfo{.amountRemaining = Unlimited, .costsAd = true, .Item = &entry});
}

StoreCost AvailableItemInfo::Cost() const {
    const StoreCost& own = Item->pack->cost;
    // Tested first, so gems win over a video. The price is rounded up: 250 gold at 100 gold per
    // gem is 2.5, so 3 gems. The cast keeps the fraction that an integer division would drop
    // before the rounding.
    if (costsGems)
        return {CostType::Gems,
                Maths::CeilToInt(static_cast<float>(own.currencyCost) / AppInterface::CurrencyManager->gemsToGold)};
    return costsAd ? StoreCost{CostType::AdVideo} : own;
}

void MarketManager::SetUnlocked(bool unlocked) {
    // The exchange stores the new value and returns the old, so setting the same value again
    // neither marks the state as changed nor raises the event.
    if (std::exchange(InternalState().unlocked, unlocked) == unlocked)
        return;
    NotifyStateChanged();
    RaisePropertyChanged("Unlocked");
}

void MarketManager::SetNewItemsAvailable(bool available) {
    if (std::exchange(InternalState().newItemsAvailable, available) == available)
        return;
    NotifyStateChanged();
    RaisePropertyChanged("NewItemsAvailable");
}

TimeSpan MarketManager::RefreshTime() const {
    return {refreshTimeHMS.x, refreshTimeHMS.y, refreshTimeHMS.z};
}

TimeSpan MarketManager::TimeUntilRefresh() const {
    return InternalState().lastRefresh + RefreshTime() - GameTime::Now();
}

void MarketManager::OnUpdate() {
    // HasState comes first because the other tests read the state. A default `lastRefresh` means
    // that nothing was drawn yet, which is left to GetAvailableItems. With the 24-hour default and
    // a draw at 10:00, the remaining time turns negative just after 10:00 the next day.
    if (HasState() && Unlocked() && InternalState().lastRefresh != DateTime() && TimeUntilRefresh() < TimeSpan())
        RefreshAvailableItems();
}

MarketOffers MarketManager::GetAvailableItems(const MarketCategory* category) {
    if (!Unlocked())
        return {};
    if (InternalState().lastRefresh == DateTime() || !InternalState().availableItemsPerCategory)
        RefreshAvailableItems();
    // A null category yields no offers, though asking for it can still cause the first draw.
    return category ? InternalState().availableItemsPerCategory->GetOr(category->Name()) : MarketOffers();
}

void MarketManager::RefreshAvailableItems() {
    if (!Unlocked())
        return;
    // Announced before the new offers exist, so a listener that needs them should wait for
    // Refreshed, which is raised once the map is full.
    SetNewItemsAvailable(true);
    InternalState().lastRefresh = GameTime::Now();
    // Replaces the whole map. Categories need distinct names, or a later one's draw overwrites an
    // earlier one's.
    auto& offers = InternalState().availableItemsPerCategory.emplace();
    for (MarketCategory* category : categories)
        offers[category->Name()] = DrawOffers(*category);
    NotifyStateChanged();
    Refreshed.Raise();
}

void MarketManager::PurchaseItem(AvailableItemInfo& offer, Vector3 position, bool fromUI) {
    const PurchasablePack& pack = *offer.Item->pack;
    if (const StoreCost cost = offer.Cost(); cost.costType != CostType::IAP) {
        if (offer.amountRemaining == 0 || !cost.CanAfford())
            return;
        cost.SubtractCurrency();
        cost.LogSpent("MarketManager", pack.Name());
    }
    pack.GrantContents(position, fromUI);
    // Unlimited stock is -1 and stays so. A store purchase of a sold-out offer leaves it at 0,
    // where an unchecked decrement would make it unlimited.
    if (offer.amountRemaining > 0)
        --offer.amountRemaining;
    NotifyStateChanged();
}

std::shared_ptr<AvailableItemInfo> MarketManager::TryGetMarketItem(const StoreProduct& product) const {
    if (!InternalState().availableItemsPerCategory)
        return nullptr;
    // Offers on sale are searched first, so that the purchase lowers the stock the player sees.
    for (const auto& [name, offers] : *InternalState().availableItemsPerCategory) {
        for (const auto& offer : offers) {
            if (IsSoldAs(*offer->Item, product))
                return offer;
        }
    }
    // The product may have left the market since the payment began. An offer made here is not part
    // of the state, so its stock of 1 is not saved.
    for (MarketCategory* category : categories) {
        for (int index = 0; index < CountOf(category->items); ++index) {
            if (IsSoldAs(category->items[index], product))
                return MakeOffer(*category, index, 1);
        }
    }
    return nullptr;
}

void MarketManager::LoadState(const Value& loadedState) {
    PersistedManager::LoadState(loadedState);
    if (!InternalState().availableItemsPerCategory)
        return;
    for (auto& [name, offers] : *InternalState().availableItemsPerCategory) {
        if (!ResolveOffers(name, offers))
            NotifyStateChanged();
    }
}

bool MarketManager::ResolveOffers(const std::string& categoryName, MarketOffers& offers) const {
    const auto found = std::ranges::find(categories, categoryName, &MarketCategory::Name);
    if (found == categories.end()) {
        Log::Error("Market category {0} not found.", categoryName);
        offers.clear();
        return false;
    }

    MarketCategory& category = **found;
    const auto dropped = std::erase_if(offers, [&](const std::shared_ptr<AvailableItemInfo>& offer) {
        // In a category of 3 entries, index 2 is kept and 3 is dropped. An index in range is taken
        // as it stands, so reordering the entries makes saved offers sell something else.
        const bool valid = offer && offer->index >= 0 && offer->index < CountOf(category.items);
        if (!valid)
            Log::Error("Market category {0} has item with invalid index {1}.", categoryName, offer ? offer->index : -1);
        return !valid;
    });
    // Runs after the erase, so the remaining indices are in range. The pointers reach into
    // `items`, so that vector must not reallocate while offers refer to it.
    for (const auto& offer : offers) {
        offer->Item = &category.items[offer->index];
        offer->Category = &category;
    }
    return dropped == 0;
}

void UnlockMarket::Activate() {
    AppInterface::MarketManager->SetUnlocked(true);
}
