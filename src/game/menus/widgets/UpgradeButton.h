#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Sprite;
class StatUpgradeChain;
class Text;
class TextStyle;
struct StoreCost;

/// Buys the next level of an upgrade chain. It redraws when it starts and after its own press.
class UpgradeButton : public Component {
public:
    /// Redraws the prices and the button for the chain's present level.
    void UpdateUI();
    /// Buys the next level if there is one and it can be paid, then redraws.
    void BuyButtonClicked();

    StatUpgradeChain* upgradeChain = nullptr;
    /// Label of the next level's first price; optional.
    Ref<Text> costText;
    /// Label of its second price, if it has one; optional.
    Ref<Text> costText2;
    /// Shown while there is a next level, hidden once the chain is at its top; optional.
    Ref<SceneObject> hideWhenNoUpgrade;
    /// Shown once the chain is at its top; optional.
    Ref<SceneObject> showWhenNoUpgrade;
    /// Shown only while the next level has a second price; optional.
    Ref<SceneObject> secondCostObject;
    Ref<Button> upgradeButton;
    /// The button's picture, which takes `disabledButtonSprite` while the price cannot be paid; optional.
    Ref<Image> upgradeButtonImage;
    /// The button's label, which takes `disabledTextMaterial` while the price cannot be paid; optional.
    Ref<Text> upgradeButtonText;
    /// Shows the icon of the first price's currency; optional.
    Ref<Image> costIcon;
    /// Shows the icon of the second price's currency; optional.
    Ref<Image> costIcon2;
    /// The button's picture while the price cannot be paid.
    Sprite* disabledButtonSprite = nullptr;
    /// The button label's style while the price cannot be paid.
    TextStyle* disabledTextMaterial = nullptr;
    /// The style of a price label whose price cannot be paid.
    TextStyle* insufficientMoneyMaterial = nullptr;

private:
    void OnStart() override;

    bool HasUpgrade() const;
    void ShowPrice(const StoreCost& price, Text* label, Image* icon) const;

    Sprite* _originalButtonSprite = nullptr;
    TextStyle* _originalTextMaterial = nullptr;
};
