#pragma once

#include "core/time/DateTime.h"
#include "game/menus/DefaultMenu.h"

class Button;
class Image;
class Sprite;
class Text;
class TextStyle;

/// What a special offer window sells, for how much and until when.
struct SpecialOfferMenuParam {
    Action OnBuyAction;
    Action OnCloseAction;
    /// In gems.
    int cost = 0;
    /// Game time.
    DateTime expirationTime;
    std::string descriptionText;
    Sprite* offerSprite = nullptr;
};

/// Sells one thing for gems, and closes itself when the offer runs out.
class SpecialOfferWindow : public DefaultMenu {
public:
    void Setup(const SpecialOfferMenuParam& setupParam);
    /// Closes the window.
    void OnClickCloseButton();

    /// Shows the price in gems; styled `disabledTextCostMaterial` when the player has too few.
    Ref<Text> costLabel;
    /// Shows the time left on the offer; the window closes when it runs out.
    Ref<Text> expirationTimeLabel;
    /// Shows the offer's description.
    Ref<Text> descriptionLabel;
    /// The buy button's caption; styled `disabledTextMaterial` when the player has too few gems.
    Ref<Text> buttonLabel;
    /// Shows the offer's picture.
    Ref<Image> offerImage;
    /// The buy button's picture; `disabledButtonSprite` when the player has too few gems.
    Ref<Image> buyButtonBackgroundImage;
    /// Buys the offer and closes the window.
    Ref<Button> buyButton;
    /// Declines the offer and closes the window; pressed by itself when the offer runs out.
    Ref<Button> closeButton;
    /// The caption's style when the player has too few gems.
    TextStyle* disabledTextMaterial = nullptr;
    /// The price's style when the player has too few gems.
    TextStyle* disabledTextCostMaterial = nullptr;
    /// The buy button's picture when the player has too few gems.
    Sprite* disabledButtonSprite = nullptr;

private:
    void OnUpdate() override;
    void CloseAfter(Button& button, Action action);

    std::optional<DateTime> _expirationTime;
};
