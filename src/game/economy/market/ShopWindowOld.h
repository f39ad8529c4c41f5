#pragma once

#include "game/menus/DefaultMenu.h"

class BaseItemScript;
class Image;
class Text;

/// A card of the old shop: it sells one item straight onto the board.
class ShopItemUIOld : public Component {
public:
    void UpdateWithItem(BaseItemScript& item);
    void PurchaseItem();

    Ref<Text> nameLabel;
    Ref<Image> icon;
    Ref<Text> costLabel;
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

    Ref<ShopItemUIOld> shopItemPrefab;
    Ref<SceneObject> shopGridLayout;
    std::vector<Ref<BaseItemScript>> shopItems;

protected:
    void OnCreated() override;
};

/// A scene action that opens the old shop.
class OpenOldShop : public Component {
public:
    void Activate();

    Ref<ShopWindowOld> window;
};
