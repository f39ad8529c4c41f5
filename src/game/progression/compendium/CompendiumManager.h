#pragma once

#include "core/containers/OrderedMap.h"
#include "core/containers/OrderedSet.h"
#include "game/foundation/persistence/PersistedObject.h"
#include "game/progression/compendium/CompendiumMergeChain.h"

struct CompendiumManagerState {
    /// In the order of discovery.
    std::vector<int> unlockedItemIDs;
    std::vector<int> claimableItemIDs;
    /// Whatever has ever been in the pantry.
    OrderedSet<int> collectedItemIDs;
};

/// The saved book of item discoveries.
class CompendiumManager : public PersistedManager<CompendiumManagerState> {
public:
    using Groups = OrderedMap<std::string, Ref<CompendiumMergeChainGroup>>;

    void Initialize() override;

    /// Discovers the item, unless it is known.
    void GainedItem(int itemID);
    /// Whether it has been discovered.
    bool IsItemUnlocked(int itemID) const;
    bool IsItemRewardClaimable(int itemID) const;
    /// Whether any discovery waits to be claimed.
    bool HasUnlockableItems() const { return !InternalState().claimableItemIDs.empty(); }
    bool IsItemInCompendium(int itemId) const { return _allCompendiumItemIds.Contains(itemId); }
    bool HasCollectedItem(int itemID) const { return InternalState().collectedItemIDs.Contains(itemID); }
    /// Grants nothing: the caller pays the reward.
    void ClaimUnlockReward(int itemID);
    /// For testing: claims every discovery that waits, with its dust.
    void DEBUG_ClaimAllUnlockedRewards();

    std::vector<Ref<CompendiumMergeChain>> GetAllCategories() const { return _categories.Keys(); }
    const std::vector<Ref<BaseItemScript>>& GetItemsForCategory(CompendiumMergeChain& chain) const;
    const Groups& MergeChainGroups() const { return _groups; }
    /// The first chain of any group that starts with that item, or null.
    CompendiumMergeChain* FindChainWithRoot(int itemID) const;

    Event<int> ItemDiscovered;
    Event<int> ItemRewardClaimed;

    /// Holds the groups and their chains.
    Ref<SceneObject> categoriesPrefab;

private:
    void OnItemStored(int itemID, int quantity);

    OrderedMap<Ref<CompendiumMergeChain>, std::vector<Ref<BaseItemScript>>> _categories;
    OrderedSet<int> _allCompendiumItemIds;
    Groups _groups;
};
