#pragma once

#include "core/containers/OrderedMap.h"
#include "core/time/DateTime.h"
#include "game/economy/wallet/StoreCost.h"
#include "game/foundation/persistence/PersistedObject.h"

class MarketCategory;
class MarketCategoryItem;
struct StoreProduct;

/// One offer of the market. It is shared, because a card may go on selling it after a refresh.
struct AvailableItemInfo {
    static constexpr int Unlimited = -1;

    /// An offer of that entry for watching a video.
    static std::shared_ptr<AvailableItemInfo> AdItemInfo(MarketCategoryItem& entry);

    StoreCost Cost() const;

    /// The entry's place among all of its category's entries.
    int index = 0;
    int amountRemaining = 0;
    bool costsGems = false;
    bool costsAd = false;

    // Found again after loading.
    MarketCategoryItem* Item = nullptr;
    MarketCategory* Category = nullptr;
};

using MarketOffers = std::vector<std::shared_ptr<AvailableItemInfo>>;

struct MarketManagerState {
    /// By category name; absent until the first refresh.
    std::optional<OrderedMap<std::string, MarketOffers>> availableItemsPerCategory;
    DateTime lastRefresh;
    bool newItemsAvailable = true;
    bool unlocked = false;
};

/// Draws the daily market's offers, keeps their stock, and sells them.
class MarketManager : public PersistedManager<MarketManagerState> {
public:
    using AvailableItemInfo = ::AvailableItemInfo;

    /// The market is open to the player.
    bool Unlocked() const { return InternalState().unlocked; }
    void SetUnlocked(bool unlocked);
    /// Offers were drawn, and the shop has not been opened since.
    bool NewItemsAvailable() const { return InternalState().newItemsAvailable; }
    void SetNewItemsAvailable(bool available);

    TimeSpan RefreshTime() const;
    /// Time until the offers change.
    TimeSpan TimeUntilRefresh() const;

    /// None while the market is locked.
    MarketOffers GetAvailableItems(const MarketCategory* category);
    /// Draws new offers now, if the market is open.
    void RefreshAvailableItems();
    /// Sells one, unless it is sold out or too dear. An offer with a store price has been paid for and is always
    /// granted.
    void PurchaseItem(AvailableItemInfo& offer, Vector3 position, bool fromUI);
    /// The offer that a store purchase pays for, on sale today or not. Null before the first refresh.
    std::shared_ptr<AvailableItemInfo> TryGetMarketItem(const StoreProduct& product) const;

    using PersistedManager::LoadState;
    void LoadState(const Value& loadedState) override;

    Event<> Refreshed;

    /// How often the offers change: hours, minutes and seconds.
    Vector3Int refreshTimeHMS{24, 0, 0};
    /// The kinds of offer that it draws at each refresh.
    std::vector<MarketCategory*> categories;

private:
    void OnUpdate() override;
    /// False if some had to be dropped.
    bool ResolveOffers(const std::string& categoryName, MarketOffers& offers) const;
};

/// A scene action that opens the market to the player.
class UnlockMarket : public Component {
public:
    /// Opens the market to the player.
    void Activate();
};
