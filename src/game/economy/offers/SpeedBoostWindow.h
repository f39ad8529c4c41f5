#pragma once

#include "game/economy/purchases/IAPWindow.h"

class BaseItemScript;
class Button;
class Text;

/// Sells the speed boost, or shows how long the running one has left.
class SpeedBoostWindow : public IAPWindow {
public:
    void Populate();
    void BuyButtonPressed();
    void DidCompleteIAP(const StoreProduct& product) override;

    /// The window's title.
    std::string title;
    /// The discount as the player reads it, such as "50% OFF".
    std::string discount;
    /// Gives the price that is shown crossed out.
    float discountPercent = 50;
    /// Not read by the game yet.
    Ref<BaseItemScript> presenterItem;
    /// Shows `title`.
    Ref<Text> titleText;
    /// Shown while no boost runs, with the price and the buy button.
    Ref<SceneObject> purchasePanel;
    /// Shown while a boost runs, with the time it has left.
    Ref<SceneObject> activePanel;
    /// Shown in place of the price until the store has started.
    Ref<SceneObject> loadingSpinner;
    /// Shows the price before the discount, crossed out.
    Ref<Text> fakeCostText;
    /// Shows the store price.
    Ref<Text> realCostText;
    /// Shows `discount`.
    Ref<Text> discountText;
    /// Shows "Plus" and the gems that come with the boost.
    Ref<Text> gemText;
    /// Buys the boost from the store; not pressable until the store has started.
    Ref<Button> buyButton;
    /// Shows the time left on the running boost.
    Ref<Text> timeRemainingText;

protected:
    void OnStart() override;

private:
    void PopulateActivePanel();
    void PopulatePurchasePanel();
};

/// Opens that window, and counts the boost down.
class SpeedBoostHUDButton : public Component {
public:
    /// Opens the speed boost window.
    void Unhide();

    /// Shows the time left on the boost, or "2x Speed Offer" while none runs.
    Ref<Text> timeLabel;

private:
    void OnUpdate() override;
};
