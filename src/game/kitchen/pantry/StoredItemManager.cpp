/*
 * Keeps the saved count of each stored item and, beside it, an unsaved total for each storage
 * limit, which items of several categories may share. Additions and removals change both before
 * raising their event, so listeners can query the new amounts. The room checks read only the
 * totals, so a change to the counts must also go through CountAgainstLimit, or clear the totals as
 * Clear does.
 */
#include "game/kitchen/pantry/StoredItemManager.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/pantry/ItemStorageCategory.h"
#include "game/menus/UIManager.h"
#include "game/progression/stats/StatUpgradeChain.h"

#include <algorithm>

DESCRIBE_SAVED(StoredItemManagerState).Field("storedItemCounts", &StoredItemManagerState::storedItemCounts);

DESCRIBE(StoredItemManager)
    .Field("storableScaleCurve", &StoredItemManager::storableScaleCurve)
    .Field("mainStorageLimit", &StoredItemManager::mainStorageLimit)
    .Field("storageUpgradeChain", &StoredItemManager::storageUpgradeChain)
    .Method("GetCountOfItem", &StoredItemManager::GetCountOfItem)
    .Method("AddItemID", &StoredItemManager::AddItemID)
    .Method("RemoveItemID", &StoredItemManager::RemoveItemID)
    .Method("Clear", &StoredItemManager::Clear);

ItemStorageCategoryLimit* StoredItemManager::LimitOf(const BaseItemScript* item) {
    return item && item->storageCategory ? item->storageCategory->limit : nullptr;
}

void StoredItemManager::ShowStorageFullQuestion() {
    AppInterface::UIManager->ShowQuestionWindow("Storage Full!",
                                                "Your storage is full! Do you want to view all your items?",
                                                [] { AppInterface::UIManager->ShowPantryWindow(); }, {});
}

void StoredItemManager::Initialize() {
    if (storageUpgradeChain)
        storageUpgradeChain->Initialize();
}

void StoredItemManager::LoadState(const Value& loadedState) {
    RecordKeeper::LoadState(loadedState);
    // The totals are not in the saved state, so they are rebuilt from the loaded counts.
    _storedCountsPerCategory.Clear();
    // Working on a copy keeps the loop valid if a listener to ItemAdded changes the store.
    const OrderedMap<int, int> counts = StoredItemCounts();
    for (const auto& [id, count] : counts) {
        CountAgainstLimit(id, count);
        ItemAdded.Raise(id, count);
    }
}

void StoredItemManager::AddItemID(int id, int count) {
    InternalState().storedItemCounts[id] += count;
    CountAgainstLimit(id, count);
    ItemAdded.Raise(id, count);
    NotifyStateChanged();
}

void StoredItemManager::AddItem(BaseItemScript& item) {
    // The id is read before the item is destroyed.
    const int id = item.uniqueId;
    item.DestroySelf(false, true);
    AddItemID(id, 1);
}

bool StoredItemManager::RemoveItemID(int id, int count) {
    auto& counts = InternalState().storedItemCounts;
    int* stored = counts.Find(id);
    if (!stored || *stored < count)
        return false;
    *stored -= count;
    // An id that reaches zero is dropped, so PantryWindow makes no slot for it.
    if (*stored <= 0)
        counts.Remove(id);
    CountAgainstLimit(id, -count);
    ItemRemoved.Raise(id, count);
    NotifyStateChanged();
    return true;
}

void StoredItemManager::Clear() {
    // The counts are moved out first, so listeners already see an empty pantry while the removed
    // amounts are reported to them.
    const OrderedMap<int, int> removed = std::exchange(InternalState().storedItemCounts, {});
    _storedCountsPerCategory.Clear();
    for (const auto& [id, count] : removed)
        ItemRemoved.Raise(id, count);
    NotifyStateChanged();
}

int StoredItemManager::GetItemCountForCategory(const ItemStorageCategoryLimit& limit) const {
    return _storedCountsPerCategory.GetOr(&limit);
}

int StoredItemManager::GetEmptySpaceForCategory(const ItemStorageCategoryLimit& limit) const {
    return limit.maxStored.IntValue() - GetItemCountForCategory(limit);
}

bool StoredItemManager::HasRoomForAllItems(const std::vector<Ref<BaseItemScript>>& items,
                                           const std::vector<int>& counts) const {
    // Needs are summed by limit before comparing, because items may compete for the same space.
    // With 1 place free, two items sharing that limit need 2 and are refused, though either alone
    // would fit.
    LimitTotals needed;
    for (size_t i = 0; i < items.size(); ++i) {
        // Items without a limit or with a count of zero or less need no room. For an item with a
        // limit, `at` throws if `counts` is shorter than `items`.
        if (const ItemStorageCategoryLimit* limit = LimitOf(items[i]); limit && counts.at(i) > 0)
            needed[limit] += counts[i];
    }
    // With no needs this is true, even when a limit is already exceeded. At 53 stored of 50, the
    // space is -3, so a need of 1 fails.
    return std::ranges::all_of(needed,
                               [&](const auto& need) { return GetEmptySpaceForCategory(*need.first) >= need.second; });
}

bool StoredItemManager::HasRoomForAllItems(const std::vector<Ref<BaseItemScript>>& items) const {
    return HasRoomForAllItems(items, std::vector<int>(items.size(), 1));
}

void StoredItemManager::CountAgainstLimit(int id, int change) {
    const SceneObject* itemTemplate = ItemFactory::GetItemPrefab(id);
    // An id without a template still has its stored count, but adds to no total.
    if (!itemTemplate)
        return;
    if (const ItemStorageCategoryLimit* limit = LimitOf(itemTemplate->GetComponent<BaseItemScript>()))
        _storedCountsPerCategory[limit] += change;
}
