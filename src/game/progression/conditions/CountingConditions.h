#pragma once

#include "game/progression/conditions/PersistedTutorialCondition.h"

class Consumable;
class Harvestable;
class NPCTrader;
class Repairable;
class Storable;

// Conditions that count what the player does. They compare items by kind, and `includeExisting` counts what the
// player had before they started listening.

struct ClearConsumablesState {
    int numberRecorded = 0;
};

/// Clear or open so many consumables.
class ClearConsumablesCondition : public PersistedTutorialCondition<ClearConsumablesState> {
public:
    int MaxProgress() const override { return numberRequired; }

    /// The kind to clear.
    Ref<Consumable> mainConsumeableItem;
    /// Other kinds that count as well.
    std::vector<Ref<Consumable>> alternateValidItems;
    /// How many clears or opens it takes.
    int numberRequired = 0;
    /// Met at once if the level has none of them.
    bool skipIfNoItem = false;

protected:
    int& Counter() const override { return InternalState().numberRecorded; }
    bool CanStartListening() const override { return InCorrectLevel(); }
    void StartListening() override;
    std::string DefaultDescription() const override;
    BaseItemScript* DefaultItemToFocus() const override;
    Sprite* DefaultIcon() const override;

private:
    bool AnyValidItem(FunctionRef<bool(const BaseItemScript&)> test) const;
};

struct CollectStorableItemState {
    int collectionsRecorded = 0;
};

/// Tap so many items into the pantry.
class CollectStorableItemCondition : public PersistedTutorialCondition<CollectStorableItemState> {
public:
    int MaxProgress() const override { return itemsNeeded; }

    /// Without one, any item counts.
    Ref<Storable> storableObject;
    /// How many taps into the pantry it takes.
    int itemsNeeded = 1;
    /// What the pantry already holds of `storableObject` counts too.
    bool includeExisting = false;

protected:
    int& Counter() const override { return InternalState().collectionsRecorded; }
    void StartListening() override;
    std::string DefaultDescription() const override;
    BaseItemScript* DefaultItemToFocus() const override;
    Sprite* DefaultIcon() const override;
};

struct HarvestItemsState {
    int harvestsRecorded = 0;
};

/// Harvest so many times, and have so many of the produce on the board or in the pantry.
class HarvestItemsCondition : public PersistedTutorialCondition<HarvestItemsState> {
public:
    int MaxProgress() const override { return harvestsNeeded; }

    // Each narrows what counts.
    /// The producer to harvest; without one, any producer of `itemToHarvest` will do.
    Ref<Harvestable> producerToHarvest;
    /// The produce; without one, whatever `producerToHarvest` yields.
    Ref<BaseItemScript> itemToHarvest;
    /// How many harvests it takes.
    int harvestsNeeded = 0;
    /// How many of the produce must then be on the board or in the pantry.
    int itemsNeeded = 1;

protected:
    int& Counter() const override { return InternalState().harvestsRecorded; }
    void StartListening() override;
    bool IsMet() const override;
    std::string DefaultDescription() const override;
    BaseItemScript* DefaultItemToFocus() const override;
    Sprite* DefaultIcon() const override;

private:
    bool YieldsTheItem(const Harvestable& producer) const;
};

struct MergeItemsState {
    int numberRecorded = 0;
};

/// Make so many of the next item by merging one kind.
class MergeItemsCondition : public PersistedTutorialCondition<MergeItemsState> {
public:
    int MaxProgress() const override { return mergesRequired; }

    /// The kind that is merged.
    Ref<BaseItemScript> itemToMerge;
    /// How many of the next item the merges must make.
    int mergesRequired = 1;
    /// The next items already on the board or in the pantry count too.
    bool includeExisting = false;

protected:
    int& Counter() const override { return InternalState().numberRecorded; }
    void StartListening() override;
    std::string DefaultDescription() const override;
    BaseItemScript* DefaultItemToFocus() const override { return itemToMerge; }
    Sprite* DefaultIcon() const override;
};

struct RepairRepairableState {
    int recordedRepairs = 0;
};

/// Repair so many of one kind of item.
class RepairRepairableCondition : public PersistedTutorialCondition<RepairRepairableState> {
public:
    int MaxProgress() const override { return requiredRepairs; }

    /// The kind of item to repair or clear.
    Ref<Repairable> requiredRepairable;
    /// How many repairs it takes.
    int requiredRepairs = 1;

protected:
    int& Counter() const override { return InternalState().recordedRepairs; }
    void StartListening() override;
    std::string DefaultDescription() const override;
    BaseItemScript* DefaultItemToFocus() const override;
    Sprite* DefaultIcon() const override;
};

struct TradeWithNPCState {
    int tradesRecorded = 0;
};

/// Serve so many orders.
class TradeWithNPCCondition : public PersistedTutorialCondition<TradeWithNPCState> {
public:
    int MaxProgress() const override { return requiredTrades; }

    // Each narrows what counts.
    /// The item served; without one, any order counts.
    Ref<BaseItemScript> requiredItem;
    /// Who is served; without one, anybody.
    Ref<NPCTrader> requiredNPC;
    /// Only the orders of visiting customers count.
    bool onlyCustomers = false;
    /// How many orders it takes.
    int requiredTrades = 1;
    /// The orders served so far, as the stats count them, count too.
    bool includeExisting = false;

protected:
    int& Counter() const override { return InternalState().tradesRecorded; }
    void StartListening() override;
    std::string DefaultDescription() const override;
    BaseItemScript* DefaultItemToFocus() const override;
    Sprite* DefaultIcon() const override;

private:
    bool WantsTheItem(const NPCTrader& trader) const;
    int TradesSoFar() const;
};
