#pragma once

#include "core/containers/OrderedMap.h"
#include "engine/animation/curves/AnimationCurve.h"
#include "game/foundation/persistence/PersistedObject.h"

class BaseItemScript;
class ItemStorageCategoryLimit;
class StatUpgradeChain;

struct StoredItemManagerState {
    OrderedMap<int, int> storedItemCounts;
};

/// The pantry: a count for each item id. It never refuses an addition, so callers ask for room first.
class StoredItemManager : public PersistedManager<StoredItemManagerState> {
public:
    using LimitTotals = OrderedMap<const ItemStorageCategoryLimit*, int>;

    /// What the item counts against, or null.
    static ItemStorageCategoryLimit* LimitOf(const BaseItemScript* item);
    /// Tells the player that there is no room, and offers to open the pantry.
    static void ShowStorageFullQuestion();

    void Initialize() override;
    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;

    /// How many items with that `uniqueId` are stored.
    int GetCountOfItem(int id) const { return StoredItemCounts().GetOr(id); }
    const OrderedMap<int, int>& StoredItemCounts() const { return InternalState().storedItemCounts; }
    /// Stores that many items with that `uniqueId`, even past the shelf's limit.
    void AddItemID(int id, int count);
    /// Takes the item off its board.
    void AddItem(BaseItemScript& item);
    /// False, and nothing changes, if fewer are stored.
    bool RemoveItemID(int id, int count);
    /// Empties the pantry.
    void Clear();

    // Room
    const LimitTotals& StoredCountsPerCategory() const { return _storedCountsPerCategory; }
    int GetItemCountForCategory(const ItemStorageCategoryLimit& limit) const;
    /// Negative when more is stored than the limit allows.
    int GetEmptySpaceForCategory(const ItemStorageCategoryLimit& limit) const;
    bool HasRoomForAllItems(const std::vector<Ref<BaseItemScript>>& items, const std::vector<int>& counts) const;
    /// Each element stands for one item.
    bool HasRoomForAllItems(const std::vector<Ref<BaseItemScript>>& items) const;

    // The item id, and how many. The counts are up to date by then.
    Event<int, int> ItemAdded;
    Event<int, int> ItemRemoved;

    /// The scale of every pulsing item over time.
    AnimationCurve storableScaleCurve;
    /// The main shelf's limit, reported with the player's balances.
    ItemStorageCategoryLimit* mainStorageLimit = nullptr;
    /// The upgrades that raise the pantry's room; empty offers none.
    StatUpgradeChain* storageUpgradeChain = nullptr;

private:
    void CountAgainstLimit(int id, int change);

    LimitTotals _storedCountsPerCategory;
};
