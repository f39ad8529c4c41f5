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
    /// Closes the window; for an offer that has ended, asks first with `questionWindow`.
    void CloseButtonPressed();
    void BuyButtonPressed();
    void DidCompleteIAP(const StoreProduct& product) override;

    /// Shows the offer's display name.
    Ref<Text> titleText;
    /// Shows the offer's description.
    Ref<Text> descriptionText;
    /// Shows the time left on the offer.
    Ref<Text> timeRemainingText;
    /// Shows the price before the discount, crossed out.
    Ref<Text> fakeCostText;
    /// Shows the store price.
    Ref<Text> realCostText;
    /// Shows the offer's `discount`.
    Ref<Text> discountText;
    /// Shows the offer's `infoText` in the info popup.
    Ref<Text> infoText;
    /// Buys the pack from the store; not pressable until the store has started.
    Ref<Button> buyButton;
    /// Shows the offer's `presenterItem` in 3D.
    Ref<ItemShowcaseNode> showcaseNode;
    /// A slot for each currency and item of the pack is made under this.
    Ref<SceneObject> itemViewParent;
    /// The slot made for each currency and item of the pack.
    Ref<CraftingItemView> itemViewPrefab;
    /// The icon of the pack's gold.
    Sprite* goldIcon = nullptr;
    /// The icon of the pack's gems.
    Sprite* gemsIcon = nullptr;
    /// The icon of the pack's energy.
    Sprite* energyIcon = nullptr;
    /// Shown in place of the price until the store has started.
    Ref<SceneObject> loadingSpinner;
    /// The popup with the offer's `infoText`, shown by `infoButton`.
    Ref<SceneObject> infoPopup;
    /// Shows the info popup; hidden when the offer has no `infoText`.
    Ref<Button> infoButton;
    /// Hides the info popup.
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
