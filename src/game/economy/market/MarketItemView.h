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

    Ref<Image> itemIcon;
    Ref<Text> nameText;
    Ref<Text> quantityText;
    Ref<Text> stockText;
    Ref<SceneObject> stockBG;
    Ref<Text> priceText;
    Ref<Image> priceIcon;
    Ref<SceneObject> priceBG;
    Ref<Button> buyButton;
    Ref<SceneObject> dim;
    TextStyle* insufficientMoneyMaterial = nullptr;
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

class MarketCoinUnit : public Component {
public:
    Sprite* coinSprite = nullptr;
    int gemsCost = 0;
    int coinValue = 0;
};

class MarketCurrencyUnit : public Component {
public:
    Sprite* currencySprite = nullptr;
    std::string productId;
};
