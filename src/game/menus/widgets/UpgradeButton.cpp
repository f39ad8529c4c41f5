/*
 * Shows what the next level of a chain costs and buys it on a press. OnStart records the original
 * look, subscribes to the button and draws; a press checks level and cost again, upgrades if
 * possible and redraws. Code that changes the player's balance elsewhere has to call UpdateUI for
 * the prices and the button to follow.
 */
#include "game/menus/widgets/UpgradeButton.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/economy/wallet/StoreCost.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/stats/StatUpgradeChain.h"

DESCRIBE(UpgradeButton)
    .Field("upgradeChain", &UpgradeButton::upgradeChain, FieldFlags::Required)
    .Field("costText", &UpgradeButton::costText)
    .Field("costText2", &UpgradeButton::costText2)
    .Field("hideWhenNoUpgrade", &UpgradeButton::hideWhenNoUpgrade)
    .Field("showWhenNoUpgrade", &UpgradeButton::showWhenNoUpgrade)
    .Field("secondCostObject", &UpgradeButton::secondCostObject)
    .Field("upgradeButton", &UpgradeButton::upgradeButton, FieldFlags::Required)
    .Field("upgradeButtonImage", &UpgradeButton::upgradeButtonImage)
    .Field("upgradeButtonText", &UpgradeButton::upgradeButtonText)
    .Field("costIcon", &UpgradeButton::costIcon)
    .Field("costIcon2", &UpgradeButton::costIcon2)
    .Field("disabledButtonSprite", &UpgradeButton::disabledButtonSprite)
    .Field("disabledTextMaterial", &UpgradeButton::disabledTextMaterial)
    .Field("insufficientMoneyMaterial", &UpgradeButton::insufficientMoneyMaterial)
    .Method("UpdateUI", &UpgradeButton::UpdateUI)
    .Method("BuyButtonClicked", &UpgradeButton::BuyButtonClicked);

void UpgradeButton::OnStart() {
    // The original style and sprite must be read before the first UpdateUI, which may replace them
    // with the disabled ones; read afterwards, the disabled look would pass for the original.
    if (upgradeButtonText)
        _originalTextMaterial = upgradeButtonText->Style();
    if (upgradeButtonImage)
        _originalButtonSprite = upgradeButtonImage->sprite;
    upgradeButton->onClick.Subscribe(this, &UpgradeButton::BuyButtonClicked);
    UpdateUI();
}

bool UpgradeButton::HasUpgrade() const {
    // With a top level of 5, level 4 still has an upgrade and level 5 has none.
    return upgradeChain->CurrentLevel() < upgradeChain->MaxLevel();
}

void UpgradeButton::BuyButtonClicked() {
    // The level is checked first, so the cost is asked for only while there is a next level. The
    // cost is checked again because the button's state dates from the last redraw.
    if (HasUpgrade() && upgradeChain->CurrentCost().CanAfford()) {
        SoundManager::Play(&SoundManager::BigCelebration);
        upgradeChain->DoUpgrade(true);
    }
    UpdateUI();
}

void UpgradeButton::UpdateUI() {
    const bool hasUpgrade = HasUpgrade();
    if (hideWhenNoUpgrade)
        hideWhenNoUpgrade->SetActive(hasUpgrade);
    if (showWhenNoUpgrade)
        showWhenNoUpgrade->SetActive(!hasUpgrade);
    // At the top there is no next price to draw, so this returns before asking for one.
    if (!hasUpgrade) {
        upgradeButton->Owner().SetActive(false);
        return;
    }

    const MultiStoreCost cost = upgradeChain->CurrentCost();
    const bool hasSecondPrice = cost.costs.size() > 1;
    ShowPrice(cost.MainCost(), costText, costIcon);
    if (hasSecondPrice)
        ShowPrice(cost.costs[1], costText2, costIcon2);
    if (secondCostObject)
        secondCostObject->SetActive(hasSecondPrice);

    // This judges the whole cost, while ShowPrice judges one price at a time: with two prices, one
    // label can look payable while the button is disabled.
    const bool canAfford = cost.CanAfford();
    upgradeButton->interactable = canAfford;
    if (upgradeButtonText)
        upgradeButtonText->SetStyle(canAfford ? _originalTextMaterial : disabledTextMaterial);
    if (upgradeButtonImage)
        upgradeButtonImage->sprite = canAfford ? _originalButtonSprite : disabledButtonSprite;
}

void UpgradeButton::ShowPrice(const StoreCost& price, Text* label, Image* icon) const {
    if (label) {
        label->SetText(price.ToString());
        // The payable style is the one OnStart took from the button's label, not the price label's
        // own.
        label->SetStyle(price.CanAfford() ? _originalTextMaterial : insufficientMoneyMaterial);
    }
    if (icon)
        icon->sprite = price.Icon();
}
