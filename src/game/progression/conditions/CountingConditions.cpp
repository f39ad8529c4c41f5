/*
 * Implements conditions that count clearing, storing, harvesting, merging, repairing and trading.
 * Each StartListening subscribes to an event shared by all objects of a type, so its handler first
 * checks that the object is of the configured kind and then counts. Counts go into the saved state
 * behind Counter(). Where a condition can credit what the player already has, it does so once, as
 * listening starts. The remaining methods derive the text, icon and focus from the same configured
 * items.
 */
#include "game/progression/conditions/CountingConditions.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/land/Repairable.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/pantry/Storable.h"
#include "game/kitchen/producers/Harvestable.h"
#include "game/progression/conditions/ConditionQueries.h"
#include "game/progression/stats/MutableValueStat.h"
#include "game/progression/stats/PlayerStatsManager.h"

#include <algorithm>

using namespace ConditionQueries;

// Clearing

DESCRIBE_SAVED(ClearConsumablesState).Field("numberRecorded", &ClearConsumablesState::numberRecorded);

DESCRIBE(ClearConsumablesCondition)
    .Field("mainConsumeableItem", &ClearConsumablesCondition::mainConsumeableItem, FieldFlags::Required)
    .Field("alternateValidItems", &ClearConsumablesCondition::alternateValidItems)
    .Field("numberRequired", &ClearConsumablesCondition::numberRequired)
    .Field("skipIfNoItem", &ClearConsumablesCondition::skipIfNoItem);

void ClearConsumablesCondition::StartListening() {
    Listen(this, Consumable::Cleared, [this](Consumable& cleared) {
        // The test is turned round here: AnyValidItem supplies each accepted kind, and the cleared
        // object is compared with it.
        const auto isThatKind = [&](const BaseItemScript& item) { return Satisfies(cleared.BaseItem(), &item); };
        if (InCorrectLevel() && AnyValidItem(isThatKind))
            Count();
    });
    // CanStartListening admits only the correct level, so the board searched here is the one that
    // the condition is about. One copy of an alternate kind is enough to prevent the skip. Setting
    // the count to the full number makes the condition complete without any clearing.
    if (skipIfNoItem && !AnyValidItem([](const BaseItemScript& item) { return CountOnBoard(item) > 0; }))
        SetCount(numberRequired);
}

bool ClearConsumablesCondition::AnyValidItem(FunctionRef<bool(const BaseItemScript&)> test) const {
    // Each entry is dereferenced unchecked, so the main item must be set and the list of
    // alternates must hold no empty entries.
    const auto passes = [&](const Ref<Consumable>& consumable) { return test(*consumable->BaseItem()); };
    return passes(mainConsumeableItem) || std::ranges::any_of(alternateValidItems, passes);
}

std::string ClearConsumablesCondition::DefaultDescription() const {
    const std::string item = TagOf(ItemOf(mainConsumeableItem));
    // Something with several uses is described as harvested: "1 time." for one and "3 times." for
    // three. Otherwise the energy cost picks the verb, so a consumable that costs none is said to
    // be opened.
    if (mainConsumeableItem->numberOfUses > 1)
        return Format("Harvest {0} {1} time", item, numberRequired) + (numberRequired == 1 ? "." : "s.");
    return Format("{0} {1}x{2}.", mainConsumeableItem->energyToConsume > 0 ? "Clear out" : "Open", item,
                  numberRequired);
}

BaseItemScript* ClearConsumablesCondition::DefaultItemToFocus() const {
    return ItemOf(mainConsumeableItem);
}

Sprite* ClearConsumablesCondition::DefaultIcon() const {
    return IconOf(ItemOf(mainConsumeableItem));
}

// Storing

DESCRIBE_SAVED(CollectStorableItemState).Field("collectionsRecorded", &CollectStorableItemState::collectionsRecorded);

DESCRIBE(CollectStorableItemCondition)
    .Field("storableObject", &CollectStorableItemCondition::storableObject)
    .Field("itemsNeeded", &CollectStorableItemCondition::itemsNeeded)
    .Field("includeExisting", &CollectStorableItemCondition::includeExisting);

void CollectStorableItemCondition::StartListening() {
    Listen(this, Storable::Stored, [this](Storable& stored) {
        // Without a configured object ItemOf gives null, and Satisfies then accepts whatever was
        // stored. The handler does not ask about the level, unlike those for clearing, harvesting,
        // merging and repairing.
        if (Satisfies(stored.BaseItem(), ItemOf(storableObject)))
            Count();
    });
    // Stock can be looked up only for a known kind, so without a configured object includeExisting
    // adds nothing.
    if (includeExisting && storableObject)
        CountAtLeast(CountInPantry(ItemOf(storableObject)->uniqueId));
}

std::string CollectStorableItemCondition::DefaultDescription() const {
    if (storableObject)
        return Format("Tap to collect {0}x{1}.", TagOf(ItemOf(storableObject)), itemsNeeded);
    return Format("Tap to collect {0} items.", itemsNeeded);
}

BaseItemScript* CollectStorableItemCondition::DefaultItemToFocus() const {
    // With no kind configured, any storable item on the board will do as the focus, and the result
    // is null if there is none.
    return storableObject ? ItemOf(storableObject) : FirstOnBoard<Storable>();
}

Sprite* CollectStorableItemCondition::DefaultIcon() const {
    return IconOf(ItemOf(storableObject));
}

// Harvesting

DESCRIBE_SAVED(HarvestItemsState).Field("harvestsRecorded", &HarvestItemsState::harvestsRecorded);

DESCRIBE(HarvestItemsCondition)
    .Field("producerToHarvest", &HarvestItemsCondition::producerToHarvest)
    .Field("itemToHarvest", &HarvestItemsCondition::itemToHarvest)
    .Field("harvestsNeeded", &HarvestItemsCondition::harvestsNeeded)
    .Field("itemsNeeded", &HarvestItemsCondition::itemsNeeded);

void HarvestItemsCondition::StartListening() {
    Listen(this, Harvestable::Harvested, [this](Harvestable& producer) {
        // The producer and its produce are tested separately, and an unset one lets anything
        // through. With both set, a harvest has to match both.
        if (InCorrectLevel() && Satisfies(producer.BaseItem(), ItemOf(producerToHarvest)) && YieldsTheItem(producer))
            Count();
    });
}

bool HarvestItemsCondition::YieldsTheItem(const Harvestable& producer) const {
    // What counts is the item the producer is set to yield for a tap, not the items that a harvest
    // put on the board.
    return Satisfies(producer.tapItemProduction, itemToHarvest);
}

// The harvests and the stock are separate demands. With 2 harvests and 5 items needed, two
// harvests that leave 3 in the pantry and 1 on the board are not enough; one more item makes it 5.
// The stock is read at each call, so items used up in the meantime are missing from it.
bool HarvestItemsCondition::IsMet() const {
    if (Counter() < harvestsNeeded)
        return false;
    // The configured item takes precedence, and the producer's own yield stands in for it.
    const BaseItemScript* produce = itemToHarvest;
    if (!produce && producerToHarvest)
        produce = producerToHarvest->tapItemProduction;
    // With neither an item nor a yield known there is nothing to look for in stock, so the
    // harvests alone decide.
    return !produce || CountInPantry(produce->uniqueId) + CountOnBoard(*produce) >= itemsNeeded;
}

std::string HarvestItemsCondition::DefaultDescription() const {
    // The first two texts name an item and so give the stock needed. The last has no item to name
    // and gives the number of harvests.
    if (producerToHarvest) {
        return Format("Harvest {0}x{1} from {2}.", TagOf(producerToHarvest->tapItemProduction), itemsNeeded,
                      TagOf(ItemOf(producerToHarvest)));
    }
    if (itemToHarvest)
        return Format("Harvest {0}x{1}.", itemToHarvest->displayName, itemsNeeded);
    return Format("Harvest items {0} times.", harvestsNeeded);
}

BaseItemScript* HarvestItemsCondition::DefaultItemToFocus() const {
    if (producerToHarvest)
        return ItemOf(producerToHarvest);
    // YieldsTheItem accepts any producer when no item is set, so the first harvestable thing on
    // the board is then taken.
    return FirstOnBoard<Harvestable>([this](const Harvestable& producer) { return YieldsTheItem(producer); });
}

Sprite* HarvestItemsCondition::DefaultIcon() const {
    return IconOf(producerToHarvest ? ItemOf(producerToHarvest) : itemToHarvest.Get());
}

// Merging

DESCRIBE_SAVED(MergeItemsState).Field("numberRecorded", &MergeItemsState::numberRecorded);

DESCRIBE(MergeItemsCondition)
    .Field("itemToMerge", &MergeItemsCondition::itemToMerge, FieldFlags::Required)
    .Field("mergesRequired", &MergeItemsCondition::mergesRequired)
    .Field("includeExisting", &MergeItemsCondition::includeExisting);

void MergeItemsCondition::StartListening() {
    Listen(this, BaseItemScript::ItemsMerged, [this](BaseItemScript& source, BaseItemScript&, int results, Vector3) {
        // The count goes up by the items made, not by one for the merge: a merge with two results
        // adds 2. The source is compared, since the condition is set up by what goes into the
        // merge.
        if (InCorrectLevel() && Satisfies(&source, itemToMerge))
            Count(results);
    });
    // An item at the end of its chain has no next item, so there is nothing to look up. Otherwise
    // copies of the result in the pantry and on the board are added together.
    if (const BaseItemScript* result = itemToMerge->nextMergeItem; result && includeExisting)
        CountAtLeast(CountInPantry(result->uniqueId) + CountOnBoard(*result));
}

std::string MergeItemsCondition::DefaultDescription() const {
    // The first number is the input needed: for 2 results it is twice ItemsPerMerge. The last is
    // the number of results.
    return Format("Merge {0}x{1} to create {2}x{3}.", TagOf(itemToMerge),
                  mergesRequired * BaseItemScript::ItemsPerMerge, TagOf(itemToMerge->nextMergeItem), mergesRequired);
}

Sprite* MergeItemsCondition::DefaultIcon() const {
    return IconOf(itemToMerge);
}

// Repairing

DESCRIBE_SAVED(RepairRepairableState).Field("recordedRepairs", &RepairRepairableState::recordedRepairs);

DESCRIBE(RepairRepairableCondition)
    .Field("requiredRepairable", &RepairRepairableCondition::requiredRepairable, FieldFlags::Required)
    .Field("requiredRepairs", &RepairRepairableCondition::requiredRepairs);

void RepairRepairableCondition::StartListening() {
    Listen(this, Repairable::Repaired, [this](Repairable& repaired) {
        // The configured repairable is matched by its item's id, so repairing any copy of that
        // kind counts.
        if (InCorrectLevel() && Satisfies(repaired.BaseItem(), ItemOf(requiredRepairable)))
            Count();
    });
}

std::string RepairRepairableCondition::DefaultDescription() const {
    // A repairable that leaves no item behind is described as cleared, not repaired.
    return Format("Use {0} to {1} {2}x{3}.", TagOf(requiredRepairable->requiredItem),
                  requiredRepairable->repairedItem ? "repair" : "clear", TagOf(ItemOf(requiredRepairable)),
                  requiredRepairs);
}

BaseItemScript* RepairRepairableCondition::DefaultItemToFocus() const {
    return ItemOf(requiredRepairable);
}

Sprite* RepairRepairableCondition::DefaultIcon() const {
    return IconOf(ItemOf(requiredRepairable));
}

// Trading

DESCRIBE_SAVED(TradeWithNPCState).Field("tradesRecorded", &TradeWithNPCState::tradesRecorded);

DESCRIBE(TradeWithNPCCondition)
    .Field("requiredItem", &TradeWithNPCCondition::requiredItem)
    .Field("requiredNPC", &TradeWithNPCCondition::requiredNPC)
    .Field("onlyCustomers", &TradeWithNPCCondition::onlyCustomers)
    .Field("requiredTrades", &TradeWithNPCCondition::requiredTrades)
    .Field("includeExisting", &TradeWithNPCCondition::includeExisting);

void TradeWithNPCCondition::StartListening() {
    Listen(this, NPCTrader::TradeMade, [this](NPCTrader& trader) {
        // With onlyCustomers off, the second test passes for everyone. With it on, even the
        // required NPC has to be a customer.
        const bool isRightTrader =
            Satisfies(trader.BaseItem(), ItemOf(requiredNPC)) && (trader.isCustomer || !onlyCustomers);
        if (isRightTrader && WantsTheItem(trader))
            Count();
    });
    // Trades made before listening started raised no event here, so they are taken from the
    // player's stats.
    if (includeExisting)
        CountAtLeast(TradesSoFar());
}

bool TradeWithNPCCondition::WantsTheItem(const NPCTrader& trader) const {
    return Satisfies(trader.desiredItem, requiredItem);
}

// The stat is chosen by how much is known: the total without an item, the count for the item
// without an NPC, and the count for the pair with both. Each later lookup needs an id that the
// earlier return has shown to be there.
int TradeWithNPCCondition::TradesSoFar() const {
    const PlayerStatsManager& stats = *AppInterface::PlayerStatsManager;
    if (!requiredItem)
        return stats.customersFedStat->IntValue();
    if (!requiredNPC)
        return stats.GetCustomersFedItem(requiredItem->uniqueId);
    return stats.GetTimesCustomerFedItem(ItemOf(requiredNPC)->uniqueId, requiredItem->uniqueId);
}

std::string TradeWithNPCCondition::DefaultDescription() const {
    if (requiredNPC) {
        // When only the NPC is configured, the text names the item that this NPC desires.
        return Format("Give {0}x{1} to {2}.", TagOf(requiredItem ? requiredItem : requiredNPC->desiredItem),
                      requiredTrades, TagOf(ItemOf(requiredNPC)));
    }
    const char* taker = onlyCustomers ? "Customer" : "NPC";
    if (requiredItem)
        return Format("Give {0}x{1} to a {2}.", TagOf(requiredItem), requiredTrades, taker);
    // With three trades and onlyCustomers set, this gives "Give 3 items to Customer."
    return Format("Give {0} items to {1}.", requiredTrades, taker);
}

BaseItemScript* TradeWithNPCCondition::DefaultItemToFocus() const {
    if (requiredNPC)
        return ItemOf(requiredNPC);
    // Without a required NPC, the focus is the first trader on the board who wants the item, or
    // the first of all if no item is set.
    return FirstOnBoard<NPCTrader>([this](const NPCTrader& trader) { return WantsTheItem(trader); });
}

Sprite* TradeWithNPCCondition::DefaultIcon() const {
    // The NPC's icon goes before the item's. With neither set, IconOf receives null and returns no
    // icon.
    return IconOf(requiredNPC ? ItemOf(requiredNPC) : requiredItem.Get());
}
