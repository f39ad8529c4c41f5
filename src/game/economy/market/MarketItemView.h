#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class MarketCategoryItem;
class Sprite;
class Text;
class TextStyle;
struct AvailableItemInfo;

/// The card of one offer: its goods, price and stock, and the button that buys it.
class MarketItemView : public Component {
public:
    using StoreAction = std::function<void(const std::string& productId)>;
    using VideoAction = std::function<void(MarketCategoryItem&)>;

    /// The actions start a store purchase and a video; either may be empty.
    void Populate(std::shared_ptr<AvailableItemInfo> offer, StoreAction iapAction = {}, VideoAction adAction = {});
    void UpdateUI();
    void ButtonPressed();
    /// Null until it is populated.
    MarketCategoryItem* Item() const;
    const std::shared_ptr<AvailableItemInfo>& Offer() const { return _info; }

    /// Something was bought for currency, energy or items.
    Event<MarketCategoryItem&> ItemPurchased;
    Event<MarketCategoryItem&> RedirectOutOfCurrency;

    /// Shows the offer's icon.
    Ref<Image> itemIcon;
    /// Shows the offer's name.
    Ref<Text> nameText;
    /// Shows how many the offer holds, as "x3"; hidden when sold out.
    Ref<Text> quantityText;
    /// Shows how many are left, as "2 LEFT".
    Ref<Text> stockText;
    /// Shown behind `stockText` while the stock is limited and not sold out.
    Ref<SceneObject> stockBG;
    /// Shows the price; styled `insufficientMoneyMaterial` when the player cannot pay it.
    Ref<Text> priceText;
    /// Shows the currency of the price; hidden for a price without one.
    Ref<Image> priceIcon;
    /// Shown behind the price unless the offer is sold out.
    Ref<SceneObject> priceBG;
    /// Buys the offer; not pressable while a store purchase waits, or when the pantry has no room.
    Ref<Button> buyButton;
    /// Shown over a sold-out offer.
    Ref<SceneObject> dim;
    /// The price's style when the player cannot pay it.
    TextStyle* insufficientMoneyMaterial = nullptr;
    /// Shown in place of the price while a store purchase waits.
    Ref<SceneObject> loadingSpinner;

protected:
    void OnEnabled() override;

private:
    void ShowPrice();
    bool HasSpace() const;

    std::shared_ptr<AvailableItemInfo> _info;
    TextStyle* _normalTextMaterial = nullptr;
    StoreAction _iapAction;
    VideoAction _adAction;
    RoutineHandle _waitForStore;
};

// Designer data that nothing reads.

/// A coin offer from an older shop, kept for files that name it.
class MarketCoinUnit : public Component {
public:
    /// Not read by the game.
    Sprite* coinSprite = nullptr;
    /// Not read by the game.
    int gemsCost = 0;
    /// Not read by the game.
    int coinValue = 0;
};

/// A currency offer from an older shop, kept for files that name it.
class MarketCurrencyUnit : public Component {
public:
    /// Not read by the game.
    Sprite* currencySprite = nullptr;
    /// Not read by the game.
    std::string productId;
};
