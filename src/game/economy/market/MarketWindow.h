#pragma once

#include "game/economy/purchases/IAPWindow.h"

class BaseItemScript;
class MarketCategoryItem;
class PurchasablePack;
class TabbedView;

/// The shop screen: a tab for each market category and a card for each offer.
class MarketWindow : public IAPWindow {
public:
    static constexpr int EnergyTab = 0;
    static constexpr int GoldTab = 3;
    static constexpr int GemsTab = 4;

    static inline GameStatic<Event<MarketCategoryItem&>> ItemPurchased;

    /// Turns to the card that sells it and points an arrow at that. Gives the new arrow, or null.
    SceneObject* ShowPointerToItem(const BaseItemScript& item);
    SceneObject* ShowPointerToItem(const PurchasablePack& pack);

    Ref<TabbedView> tabbedView;
};
