#pragma once

#include "game/board/items/ItemComponent.h"

class Recipe;

/// Where an item comes from and what it is good for. The item factory fills it in on the templates.
class ObtainingAndUsageInfo : public ItemComponent {
public:
    using Items = std::vector<Ref<BaseItemScript>>;

    /// Works out the cross-references among these templates, from scratch.
    static void SetupObtainingAndUsageInfos(const std::vector<BaseItemScript*>& templates);

    void UpdateMergeChains();
    void ClearMergeChains();

    /// Further ways to get the item, for the compendium.
    std::vector<std::string> additionalObtainingText;

    Items MergeableFrom;
    Ref<BaseItemScript> MergeableTo;
    Items HarvestableFrom;
    Ref<BaseItemScript> HarvestableTo;
    Items CollectableFrom;
    Items CollectableTo;
    /// What this item helps to repair.
    Items RepairWithThis;
    Items RepairableFrom;
    Ref<BaseItemScript> RepairableWith;
    Ref<BaseItemScript> RepairableTo;
    /// The recipes that yield it, and those that use it.
    std::vector<Recipe*> CraftableFrom;
    std::vector<Recipe*> CraftableTo;
    /// The first items of the chains that lead to it, and those chains up to and including itself.
    Items BaseMergeItems;
    std::vector<Items> MergeFromChains;

private:
    void ClearLinks();

    bool _mergeChainsUpdated = false;
};
