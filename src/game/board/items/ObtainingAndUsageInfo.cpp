/*
 * Builds the cross-references among item templates, so that an info knows both what its item comes
 * from and what it leads to. The setup runs in passes over the same infos: clear them, link them,
 * copy a placeholder's sources to the items it may become, and build the merge chains last. The
 * order matters, because linking one item writes into the infos of others, and the chains read the
 * finished MergeableFrom lists.
 */
#include "game/board/items/ObtainingAndUsageInfo.h"

#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/DummyItem.h"
#include "game/board/land/Repairable.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/producers/Harvestable.h"
#include "game/kitchen/recipes/RecipeSet.h"

DESCRIBE(ObtainingAndUsageInfo).Field("additionalObtainingText", &ObtainingAndUsageInfo::additionalObtainingText);

namespace {

using Info = ObtainingAndUsageInfo;

/// Adds to one of the lists of an item, if it keeps any.
template <class List, class Entry>
void Note(const BaseItemScript& item, List Info::*list, Entry* entry) {
    // An item without an info is passed over, so such a link is kept on one side only.
    if (Info* info = item.ObtainingUsage())
        (info->*list).emplace_back(entry);
}

template <class List>
void Append(List& list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
}

void LinkMerge(BaseItemScript& item, Info& info) {
    info.MergeableTo = item.nextMergeItem;
    if (info.MergeableTo)
        Note(*info.MergeableTo, &Info::MergeableFrom, &item);
}

void LinkHarvest(BaseItemScript& item, Info& info) {
    const auto* producer = item.GetComponent<Harvestable>();
    if (!producer || !producer->tapItemProduction)
        return;
    info.HarvestableTo = producer->tapItemProduction;
    Note(*info.HarvestableTo, &Info::HarvestableFrom, &item);
}

void LinkDrops(BaseItemScript& item, Info& info) {
    const auto* container = item.GetComponent<Consumable>();
    if (!container || !container->showInObtaining)
        return;
    for (const Ref<BaseItemScript>& drop : container->itemsOnConsume) {
        // A drop listed twice is linked once: drops A, A and B give the container two entries, and
        // A gets it as a source once.
        if (!drop || Contains(info.CollectableTo, drop))
            continue;
        info.CollectableTo.push_back(drop);
        Note(*drop, &Info::CollectableFrom, &item);
    }
}

void LinkRepair(BaseItemScript& item, Info& info) {
    const auto* repairable = item.GetComponent<Repairable>();
    if (!repairable)
        return;
    // Without a required item the link to the repaired item is left out as well.
    if (!repairable->requiredItem) {
        Log::Error("Item {0} has a repairable script but no required item.", item);
        return;
    }

    info.RepairableWith = repairable->requiredItem;
    Note(*info.RepairableWith, &Info::RepairWithThis, &item);
    info.RepairableTo = repairable->repairedItem;
    if (info.RepairableTo)
        Note(*info.RepairableTo, &Info::RepairableFrom, &item);
}

void LinkRecipe(const RecipeSet& set, Recipe& recipe) {
    for (int i = 0; i < CountOf(recipe.ingredients); ++i) {
        if (recipe.ingredients[i])
            Note(*recipe.ingredients[i], &Info::CraftableTo, &recipe);
        else
            Log::Error("Recipe set {0} recipe {1} ingredient {2} is null.", set, recipe.name, i);
    }
    for (int i = 0; i < CountOf(recipe.yields); ++i) {
        if (recipe.yields[i])
            Note(*recipe.yields[i], &Info::CraftableFrom, &recipe);
        else
            Log::Error("Recipe set {0} recipe {1} yield {2} is null.", set, recipe.name, i);
    }
}

// Several appliances may share a recipe set. Only the first to bring it links its recipes, since a
// second round would note each recipe twice on its ingredients and yields.
void LinkRecipes(const BaseItemScript& item, OrderedSet<const RecipeSet*>& setsSeen) {
    const auto* appliance = item.GetComponent<ApplianceScript>();
    if (!appliance)
        return;
    for (RecipeSet* set : appliance->recipeSets) {
        if (!set || !setsSeen.Add(set))
            continue;
        for (auto& recipe : set->recipes)
            LinkRecipe(*set, *recipe);
    }
}

/// Every way to get a placeholder is a way to get each item that it may become.
void SetupDummyItemObtaining(const DummyItem& dummy, const Info& sources) {
    for (const BaseItemScript* item : dummy.GetPossibleItems()) {
        // A nested placeholder passes the outer one's sources down to its own items. Its own info
        // is not changed here, and its own sources are handed on when the setup loop reaches it.
        if (const auto* nested = dynamic_cast<const DummyItem*>(item)) {
            SetupDummyItemObtaining(*nested, sources);
        } else if (Info* info = item ? item->ObtainingUsage().Get() : nullptr) {
            Append(info->MergeableFrom, sources.MergeableFrom);
            Append(info->CraftableFrom, sources.CraftableFrom);
            Append(info->CollectableFrom, sources.CollectableFrom);
            Append(info->RepairableFrom, sources.RepairableFrom);
            Append(info->HarvestableFrom, sources.HarvestableFrom);
        }
    }
}

} // namespace

void ObtainingAndUsageInfo::SetupObtainingAndUsageInfos(const std::vector<BaseItemScript*>& templates) {
    std::vector<Info*> infos;
    for (const BaseItemScript* item : templates) {
        if (Info* info = item->ObtainingUsage()) {
            // All infos are cleared before the first is linked. Clearing within the linking loop
            // would wipe what earlier items had already noted on later ones.
            info->ClearLinks();
            info->ClearMergeChains();
            infos.push_back(info);
        }
    }

    OrderedSet<const RecipeSet*> setsSeen;
    for (Info* info : infos) {
        BaseItemScript& item = *info->BaseItem();
        LinkMerge(item, *info);
        LinkHarvest(item, *info);
        LinkDrops(item, *info);
        LinkRepair(item, *info);
        LinkRecipes(item, setsSeen);
    }
    // Placeholders wait until every item is linked, because their source lists are copied as they
    // stand.
    for (const Info* info : infos) {
        if (const auto* dummy = info->GetComponent<DummyItem>())
            SetupDummyItemObtaining(*dummy, *info);
    }
    for (Info* info : infos)
        info->UpdateMergeChains();
}

// Leaves additionalObtainingText alone, which is a described field of the template and not worked
// out here.
void ObtainingAndUsageInfo::ClearLinks() {
    for (Items* list :
         {&MergeableFrom, &HarvestableFrom, &CollectableFrom, &CollectableTo, &RepairWithThis, &RepairableFrom})
        list->clear();
    CraftableFrom.clear();
    CraftableTo.clear();
    MergeableTo = HarvestableTo = RepairableWith = RepairableTo = nullptr;
}

// The flag must fall together with the lists, or UpdateMergeChains would return at once and leave
// them empty.
void ObtainingAndUsageInfo::ClearMergeChains() {
    BaseMergeItems.clear();
    MergeFromChains.clear();
    _mergeChainsUpdated = false;
}

// Brings the sources up to date first, then extends each of their chains by this item. If A merges
// to B and B to C, then B gets the chain A, B, and C gets A, B, C with A as its base item.
void ObtainingAndUsageInfo::UpdateMergeChains() {
    // Set first, so that a loop of merge links ends.
    if (std::exchange(_mergeChainsUpdated, true))
        return;

    for (const Ref<BaseItemScript>& source : MergeableFrom) {
        Info& before = *source->ObtainingUsage();
        before.UpdateMergeChains();
        // An item that nothing merges into has no chains of its own, so a chain holding just that
        // item stands in for them.
        const bool startsChain = before.MergeableFrom.empty();
        // Each chain is a copy, so adding this item leaves the chains of the source as they were.
        for (Items chain : startsChain ? std::vector<Items>{{source}} : before.MergeFromChains) {
            BaseMergeItems.push_back(chain.front());
            chain.push_back(BaseItem());
            MergeFromChains.push_back(std::move(chain));
        }
    }
}
