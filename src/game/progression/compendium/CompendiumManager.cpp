/*
 * Tracks which items have been discovered, which of those still have a reward to claim, and which
 * have ever been stored. `Initialize` indexes the chains and groups of a prefab, and later
 * questions are answered from that index or from the saved state. A discovery enters the claimable
 * list in `GainedItem` and leaves it in `ClaimUnlockReward`. Each method that changes the saved
 * state ends its change with `NotifyStateChanged`.
 */
#include "game/progression/compendium/CompendiumManager.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/pantry/StoredItemManager.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

DESCRIBE_SAVED(CompendiumManagerState)
    .Field("unlockedItemIDs", &CompendiumManagerState::unlockedItemIDs)
    .Field("claimableItemIDs", &CompendiumManagerState::claimableItemIDs)
    .Field("collectedItemIDs", &CompendiumManagerState::collectedItemIDs);

DESCRIBE(CompendiumManager)
    .Field("categoriesPrefab", &CompendiumManager::categoriesPrefab, FieldFlags::Required)
    .Property("HasUnlockableItems", &CompendiumManager::HasUnlockableItems)
    .Method("GainedItem", &CompendiumManager::GainedItem)
    .Method("DEBUG_ClaimAllUnlockedRewards", &CompendiumManager::DEBUG_ClaimAllUnlockedRewards);

void CompendiumManager::Initialize() {
    for (CompendiumMergeChain* chain : categoriesPrefab->GetComponentsInChildren<CompendiumMergeChain>()) {
        for (BaseItemScript* item : chain->Items()) {
            item->Setup();
            // An item shared by two chains is listed under both, while its id is in the set once.
            _categories[chain].emplace_back(item);
            _allCompendiumItemIds.Add(item->uniqueId);
        }
    }
    for (CompendiumMergeChainGroup* group : categoriesPrefab->GetComponentsInChildren<CompendiumMergeChainGroup>()) {
        // Tabs find their group by this name, so a second group with the same name could not be
        // told from the first.
        if (!_groups.TryAdd(group->Owner().Name(), group))
            throw InvalidDataException(Format("The compendium has two groups named \"{0}\".", group->Owner().Name()));
    }
    AppInterface::StoredItemManager->ItemAdded.Subscribe(this, &CompendiumManager::OnItemStored);
}

void CompendiumManager::GainedItem(int itemID) {
    // Stopping here keeps both lists free of duplicates, and keeps an item whose reward was
    // claimed from becoming claimable again.
    if (IsItemUnlocked(itemID))
        return;
    InternalState().unlockedItemIDs.push_back(itemID);
    // An item outside the chains still counts as discovered, but has no reward waiting.
    if (IsItemInCompendium(itemID))
        InternalState().claimableItemIDs.push_back(itemID);
    ItemDiscovered.Raise(itemID);
    NotifyStateChanged();
}

void CompendiumManager::OnItemStored(int itemID, int /*quantity*/) {
    InternalState().collectedItemIDs.Add(itemID);
    NotifyStateChanged();
}

bool CompendiumManager::IsItemUnlocked(int itemID) const {
    return Contains(InternalState().unlockedItemIDs, itemID);
}

bool CompendiumManager::IsItemRewardClaimable(int itemID) const {
    return Contains(InternalState().claimableItemIDs, itemID);
}

void CompendiumManager::ClaimUnlockReward(int itemID) {
    std::erase(InternalState().claimableItemIDs, itemID);
    // The id has left the list before the event is raised, because listeners such as the tab
    // badges ask at once what is still claimable.
    ItemRewardClaimed.Raise(itemID);
    NotifyStateChanged();
}

void CompendiumManager::DEBUG_ClaimAllUnlockedRewards() {
    // Walks the fixed set of ids and not the claimable list, which `ClaimUnlockReward` shortens
    // while the loop runs.
    for (const int id : _allCompendiumItemIds) {
        if (!IsItemRewardClaimable(id))
            continue;
        ClaimUnlockReward(id);
        if (const BaseItemScript* item = ItemFactory::GetPrefabBaseItem(id))
            AppInterface::CurrencyManager->AddDust(item->dustGainedOnDiscovery);
    }
}

const std::vector<Ref<BaseItemScript>>& CompendiumManager::GetItemsForCategory(CompendiumMergeChain& chain) const {
    return _categories.At(chain);
}

CompendiumMergeChain* CompendiumManager::FindChainWithRoot(int itemID) const {
    for (const auto& [name, group] : _groups) {
        for (CompendiumMergeChain* chain : group->MergeChains()) {
            // Only the start of a chain counts: an item further along it is not matched.
            if (chain->rootBaseItem->uniqueId == itemID)
                return chain;
        }
    }
    return nullptr;
}
