#pragma once

#include "core/object/GameStatic.h"
#include "game/board/actions/TapToOpenMenu.h"
#include "game/foundation/notifications/NotificationRef.h"

struct NPCTraderState {
    int desiredItemID = 0;
    std::vector<int> rewardItemIDs;
    int tradesMade = 0;
    bool hasBeenModified = false;
    NotificationRef notification;
    bool guaranteeRareReward = false;
};

/// A customer or trader who wants a number of one item, and pays for it.
class NPCTrader : public TapToOpenMenu::Persisted<NPCTraderState> {
public:
    /// Those whose thought bubble has shown, in that order.
    static inline GameStatic<std::vector<Ref<NPCTrader>>> Customers;

    int TradesMade() const { return InternalState().tradesMade; }

    static inline GameStatic<Event<NPCTrader&>> TradeMade;

    Ref<BaseItemScript> desiredItem;
    int desiredItemCount = 1;
    bool isCustomer = false;
    int maxTrades = 1;
};
