#pragma once

#include "core/time/DateTime.h"
#include "game/board/actions/TapToOpenMenu.h"

class RecipeSet;

struct DailyOrder {
    int itemUniqueId = 0;
    int requiredQuantity = 0;
    bool isComplete = false;
};

using DailyOrders = std::vector<std::shared_ptr<DailyOrder>>;

/// One order that the board may deal: an item and how many of it.
struct DailyOrderParams {
    /// The item that the order asks for.
    Ref<BaseItemScript> item;
    /// How many of it.
    int requiredQuantity = 0;
};

struct DailyOrderState {
    DailyOrders currentOrders;
    DateTime nextResetUTC;
};

/// A board that deals delivery orders every day, and gives a bonus item when all of a deal are done.
class DailyOrderScript : public TapToOpenMenu::Persisted<DailyOrderState> {
public:
    static std::shared_ptr<DailyOrder> ParamsToOrder(const DailyOrderParams& orderParams);

    /// Today's orders.
    const DailyOrders& CurrentOrders() const { return InternalState().currentOrders; }
    DateTime NextResetUTC() const { return InternalState().nextResetUTC; }
    /// How many of today's orders are done.
    int CompletedOrderCount() const;

    /// Deals new orders at once and sets the next reset time.
    void ResetOrders();
    void DEBUG_Reset() { ResetOrders(); }
    DailyOrders GetNewOrders() const;
    DateTime GetNextResetTime() const;
    // Each is null if the board has nothing of that kind to ask for.
    std::shared_ptr<DailyOrder> GetRandomNonIngredientDailyOrder(const DailyOrders& currentOrders) const;
    std::shared_ptr<DailyOrder> GetRandomIngredientDailyOrder(const DailyOrders& currentOrders) const;

    void CompleteOrder(DailyOrder& order);
    /// Places the deal's bonus, once. Null if it has been placed, or had to go into the overflow bubble.
    BaseItemScript* SpawnReward();

    void LoadDefaultState() override;

    Event<> OrdersRefreshed;

    /// The bonus that a completed deal places on the board.
    Ref<BaseItemScript> rewardItem;
    /// Hours between deals.
    int resetIntervalHours = 24;
    /// How many orders a deal has.
    int maxOrders = 6;
    /// The leading orders that are for dishes.
    int nonIngredientOrderCount = 4;
    /// Where the dishes of the dish orders come from.
    std::vector<RecipeSet*> randomNonIngredientOrderRecipeSets;
    /// Where the other orders are drawn from.
    std::vector<DailyOrderParams> randomIngredientOrders;
    /// The very first deal, if there are any.
    std::vector<DailyOrderParams> initialOrders;
    /// Enabled while an open order can be completed.
    Ref<Component> orderReadyEffect;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    bool _spawnedRewardForCurrentOrders = false;
};
