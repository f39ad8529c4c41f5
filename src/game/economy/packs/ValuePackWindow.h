#pragma once

#include "core/time/DateTime.h"
#include "game/economy/purchases/IAPWindow.h"

class Button;
class CraftingItemView;
class ItemShowcaseNode;
class PurchasablePack;
class QuestionWindow;
class Sprite;
class Text;
class ValuePackPresentation;

/// Presents one value pack. It goes on selling one whose offer has ended.
class ValuePackWindow : public IAPWindow {
public:
    static std::string GetTimeRemainingString(const ValuePackPresentation& pack, DateTime offerStart);

    void Populate(ValuePackPresentation& pack, DateTime offerStart);
    void ShowInfoPopup() { infoPopup->SetActive(true); }
    void HideInfoPopup() { infoPopup->SetActive(false); }
    void CloseButtonPressed();
    void BuyButtonPressed();
    void DidCompleteIAP(const StoreProduct& product) override;

    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> timeRemainingText;
    Ref<Text> fakeCostText;
    Ref<Text> realCostText;
    Ref<Text> discountText;
    Ref<Text> infoText;
    Ref<Button> buyButton;
    Ref<ItemShowcaseNode> showcaseNode;
    Ref<SceneObject> itemViewParent;
    Ref<CraftingItemView> itemViewPrefab;
    Sprite* goldIcon = nullptr;
    Sprite* gemsIcon = nullptr;
    Sprite* energyIcon = nullptr;
    Ref<SceneObject> loadingSpinner;
    Ref<SceneObject> infoPopup;
    Ref<Button> infoButton;
    Ref<Button> dismissInfoButton;
    /// Asked before an offer that has ended is closed.
    Ref<QuestionWindow> questionWindow;

protected:
    void OnStart() override;

private:
    void UpdateUI();
    void PopulateContents(const PurchasablePack& pack);

    Ref<ValuePackPresentation> _valuePack;
    DateTime _offerTime;
};
