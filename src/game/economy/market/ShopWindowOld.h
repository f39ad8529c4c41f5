#pragma once

#include "game/menus/DefaultMenu.h"

class BaseItemScript;
class Image;
class Text;

/// A card of the old shop: it sells one item straight onto the board.
class ShopItemUIOld : public Component {
public:
    void UpdateWithItem(BaseItemScript& item);
    /// Buys the item for gold and puts it on the board; says so when gold or room is short.
    void PurchaseItem();

    /// Shows the item's template name.
    Ref<Text> nameLabel;
    /// Shows the item's icon.
    Ref<Image> icon;
    /// Shows its price in gold.
    Ref<Text> costLabel;
    /// Shows the item's description.
    Ref<Text> descriptionLabel;

private:
    /// False if it fits nowhere.
    bool Deliver() const;
    void Charge() const;

    Ref<BaseItemScript> _baseItem;
    int _currentCoinCost = 0;
};

/// The shop from before the market: a card for every item that has a price in gold.
class ShopWindowOld : public DefaultMenu {
public:
    void SetMenuToBeVisible(bool visible) override;
    void UpdateShopUI();
    void ClearGrid();

    /// The card made for each item.
    Ref<ShopItemUIOld> shopItemPrefab;
    /// The cards are made under this.
    Ref<SceneObject> shopGridLayout;
    /// The items sold; every item with a gold cost is added when the window is made.
    std::vector<Ref<BaseItemScript>> shopItems;

protected:
    void OnCreated() override;
};

/// A scene action that opens the old shop.
class OpenOldShop : public Component {
public:
    /// Opens `window`.
    void Activate();

    /// The old shop to open.
    Ref<ShopWindowOld> window;
};
