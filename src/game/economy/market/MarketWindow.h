#pragma once

#include "core/containers/OrderedMap.h"
#include "game/economy/purchases/IAPWindow.h"

class BaseItemScript;
class MarketCategory;
class MarketCategoryItem;
class MarketItemView;
class NumberReadoutScript;
class PurchasablePack;
class TabbedView;
class Text;
class UIPointer;
struct AvailableItemInfo;

/// The shop screen: a tab for each market category and a card for each offer.
class MarketWindow : public IAPWindow {
public:
    static constexpr int EnergyTab = 0;
    static constexpr int GoldTab = 3;
    static constexpr int GemsTab = 4;

    static GameStatic<Event<MarketCategoryItem&>> ItemPurchased;

    void SetMenuToBeVisible(bool visible) override;
    void DidCompleteIAP(const StoreProduct& product) override;
    void PopulateItems();

    /// Turns to the card that sells it and points an arrow at that. Gives the new arrow, or null.
    SceneObject* ShowPointerToItem(const BaseItemScript& item);
    SceneObject* ShowPointerToItem(const PurchasablePack& pack);

    /// Closes the shop.
    void OnClickCloseButton();
    /// Plays the tap of a tab.
    void OnClickTabButton();

    /// Paired by position with the containers of their cards, and with the tabs.
    std::vector<MarketCategory*> itemCategories;
    /// The cards of the category at the same place in `itemCategories` are made under each.
    std::vector<Ref<SceneObject>> itemCategoryParents;
    /// The card made for each offer.
    Ref<MarketItemView> itemViewPrefab;
    /// The card made for an offer paid by watching a video; such offers show only while a video can be had.
    Ref<MarketItemView> itemAdViewPrefab;
    /// The tabs, one for each category.
    Ref<TabbedView> tabbedView;
    /// Shows the player's gold.
    Ref<NumberReadoutScript> goldReadout;
    /// Shows the player's gems.
    Ref<NumberReadoutScript> gemsReadout;
    /// Shows the time until the offers change.
    Ref<Text> timerText;

protected:
    void OnStart() override;

private:
    struct Card {
        Ref<MarketItemView> view;
        int tab;
    };

    void OnUpdate() override;
    void AddCard(const std::shared_ptr<AvailableItemInfo>& offer, int tab);
    void UpdateCards();
    void ItemView_ItemPurchased(MarketCategoryItem& entry);
    void ItemView_OutOfCurrency(const AvailableItemInfo& offer);
    void InitiateEnergyAdWatch(MarketCategoryItem& entry);
    void RewardedVideoAdRewardedEvent(const std::string& placement);
    SceneObject* ShowPointer(FunctionRef<bool(const MarketCategoryItem&)> matches);

    std::vector<Card> _views;
    OrderedMap<const MarketCategoryItem*, Ref<UIPointer>> _pointers;
    MarketCategoryItem* _adRewardItem = nullptr;
};

/// A scene action that opens the shop and points at an item, or else at a pack.
class HighlightShopItem : public Component {
public:
    /// Opens the shop, if it is not open, and points at the item or else the pack.
    void Activate();
    /// Removes the arrow.
    void Deactivate();

    /// The item whose card is pointed at; empty points at `packToHighlight`.
    Ref<BaseItemScript> itemToHighlight;
    /// The pack whose card is pointed at when no item is given.
    PurchasablePack* packToHighlight = nullptr;

private:
    Ref<SceneObject> _arrow;
};
