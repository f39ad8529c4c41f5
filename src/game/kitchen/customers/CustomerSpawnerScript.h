#pragma once

#include "game/foundation/persistence/PersistedItemComponent.h"

class Image;
class NPCTrader;
class RecipeSet;

struct CustomerSpawnerState {
    int64_t currentCustomerID = -1;
    /// It goes on counting past the end of the queue.
    int currentCustomerIndex = 0;
    int currentRecurrenceIndex = 0;
    int currentCustomerPrefabIndex = 0;
    int startX = 0;
    int startZ = 0;
};

/// Keeps one customer standing beside its item: first those of its queue, then ones who want a random dish.
class CustomerSpawnerScript : public PersistedItemComponent<CustomerSpawnerState> {
public:
    /// One entry of a spawner's queue: who comes, what they ask for and what they pay.
    struct CustomerInfo {
        /// Empty keeps what the template wants.
        Ref<BaseItemScript> desiredItem;
        /// How many customers in a row this entry sends.
        int recurrences = 1;
        /// The customer to send, in place of the next of `customerPrefabs`.
        Ref<NPCTrader> prefabOverride;
        /// Not read by the game yet.
        std::string textOverride;
        /// What the customer pays, in place of what the dish's price makes.
        std::vector<Ref<BaseItemScript>> rewardsOverride;
        /// The rare roll hits.
        bool guaranteeRareReward = false;
    };

    /// The customer standing at the spawner now, or empty.
    const Ref<BaseItemScript>& CurrentCustomer() const { return _currentCustomer; }
    void SetCurrentCustomer(BaseItemScript* customer);
    virtual bool ShouldSpawnNextCustomer() const;
    /// Null if its place is taken, or there is nobody to send.
    BaseItemScript* SpawnNextCustomer();
    /// Prefers a dish that the player can make and that nobody is waiting for. Nothing if it knows no dish.
    std::optional<CustomerInfo> GetRandomCustomerInfo() const;

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;
    void NotifyStateChanged() override;

    /// Where customers walk in from.
    Vector2Int startLocation{};
    /// Where they stand, from the spawner's own cell.
    Vector2Int targetOffset{-1, 0};
    /// Used in turn.
    std::vector<Ref<NPCTrader>> customerPrefabs;
    /// Who comes first, in order.
    std::vector<CustomerInfo> customerQueue;
    /// Where the dishes of the random customers after the queue come from.
    std::vector<RecipeSet*> randomChoiceRecipeSets;
    /// Seconds that a customer takes to walk in.
    float moveTime = 1;

private:
    void OnUpdate() override;

    Ref<BaseItemScript> _currentCustomer;
    /// The saved customer has yet to be looked up.
    bool _findCustomer = false;
};

/// Sends customers only while its truck stands at home.
class TruckCustomerSpawner : public CustomerSpawnerScript {
public:
    bool ShouldSpawnNextCustomer() const override;
};

/// A scene action that sends one customer.
class SpawnExtraCustomer : public Component {
public:
    /// Sends the customer; nothing if the target cell is taken.
    void Activate();

    /// The customer to send.
    Ref<NPCTrader> customerPrefab;
    /// The cell the customer walks in from.
    Vector2Int spawnPoint{};
    /// The cell where the customer stands and asks.
    Vector2Int targetLocation{};
    /// The dish the customer asks for.
    Ref<BaseItemScript> desiredItem;
    /// What the customer pays, in place of what the dish's price makes; empty keeps the price.
    std::vector<Ref<BaseItemScript>> rewardItemsOverride;
    /// Seconds that the customer takes to walk in.
    float moveTime = 1;
};

/// Shows what a customer wants.
class CustomerThoughtBubble : public Component {
public:
    /// Shows the icon of what this customer wants.
    void Show(NPCTrader& customer);
    const Ref<NPCTrader>& Customer() const { return _customer; }

    /// Shows the wanted item's icon.
    Ref<Image> iconImage;

private:
    Ref<NPCTrader> _customer;
};
