#pragma once

#include "core/time/DateTime.h"
#include "game/menus/DefaultMenu.h"

class Button;
class Image;
class Sprite;
class Text;
class TextStyle;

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
    void OnClickCloseButton();

    Ref<Text> costLabel;
    Ref<Text> expirationTimeLabel;
    Ref<Text> descriptionLabel;
    Ref<Text> buttonLabel;
    Ref<Image> offerImage;
    Ref<Image> buyButtonBackgroundImage;
    Ref<Button> buyButton;
    Ref<Button> closeButton;
    TextStyle* disabledTextMaterial = nullptr;
    TextStyle* disabledTextCostMaterial = nullptr;
    Sprite* disabledButtonSprite = nullptr;

private:
    void OnUpdate() override;
    void CloseAfter(Button& button, Action action);

    std::optional<DateTime> _expirationTime;
};
