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

    Ref<Consumable> mainConsumeableItem;
    std::vector<Ref<Consumable>> alternateValidItems;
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
    int itemsNeeded = 1;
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
    Ref<Harvestable> producerToHarvest;
    Ref<BaseItemScript> itemToHarvest;
    int harvestsNeeded = 0;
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

    Ref<BaseItemScript> itemToMerge;
    int mergesRequired = 1;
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

    Ref<Repairable> requiredRepairable;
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
    Ref<BaseItemScript> requiredItem;
    Ref<NPCTrader> requiredNPC;
    bool onlyCustomers = false;
    int requiredTrades = 1;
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
