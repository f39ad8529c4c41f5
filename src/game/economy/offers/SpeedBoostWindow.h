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

    std::string title;
    std::string discount;
    float discountPercent = 50;
    Ref<BaseItemScript> presenterItem;
    Ref<Text> titleText;
    Ref<SceneObject> purchasePanel;
    Ref<SceneObject> activePanel;
    Ref<SceneObject> loadingSpinner;
    Ref<Text> fakeCostText;
    Ref<Text> realCostText;
    Ref<Text> discountText;
    Ref<Text> gemText;
    Ref<Button> buyButton;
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
    void Unhide();

    Ref<Text> timeLabel;

private:
    void OnUpdate() override;
};
