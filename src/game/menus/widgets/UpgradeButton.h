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
    void UpdateUI();
    void BuyButtonClicked();

    StatUpgradeChain* upgradeChain = nullptr;
    Ref<Text> costText;
    Ref<Text> costText2;
    Ref<SceneObject> hideWhenNoUpgrade;
    Ref<SceneObject> showWhenNoUpgrade;
    Ref<SceneObject> secondCostObject;
    Ref<Button> upgradeButton;
    Ref<Image> upgradeButtonImage;
    Ref<Text> upgradeButtonText;
    Ref<Image> costIcon;
    Ref<Image> costIcon2;
    Sprite* disabledButtonSprite = nullptr;
    TextStyle* disabledTextMaterial = nullptr;
    TextStyle* insufficientMoneyMaterial = nullptr;

private:
    void OnStart() override;

    bool HasUpgrade() const;
    void ShowPrice(const StoreCost& price, Text* label, Image* icon) const;

    Sprite* _originalButtonSprite = nullptr;
    TextStyle* _originalTextMaterial = nullptr;
};
