#pragma once

#include "game/economy/purchases/IAPWindow.h"
#include "game/economy/wallet/StoreCost.h"

class Button;
class IProgressSource;
class Image;
class Text;
class TextStyle;

/// The confirm-and-pay dialog: for a fixed price, or for finishing a timer now. An empty title or question, or no
/// icon, leaves that of the template.
class PaymentWindow : public IAPWindow {
public:
    /// `source` and `description` go to analytics. A store price never runs `confirmAction`.
    void PopulateFixedCost(const std::string& title, const std::string& question, const std::string& source,
                           const std::string& description, const StoreCost& cost, Sprite* icon, Action confirmAction);
    void PopulateTimer(const std::string& title, const std::string& question, const std::string& source,
                       const std::string& description, IProgressSource& timer, Sprite* icon, Action confirmAction);
    void Populate(const std::string& title, const std::string& question, const std::string& source,
                  const std::string& description, Sprite* icon, Action confirmAction,
                  std::function<StoreCost()> costGetter);

    void CloseMenu() override;
    void DidCompleteIAP(const StoreProduct& product) override;

    // Only the yes and no buttons are required.
    Ref<Text> titleText;
    Ref<Text> questionText;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Button> watchAdButton;
    Ref<Text> costText;
    Ref<Text> timerText;
    Ref<Image> iconImage;
    Ref<Image> currencyImage;
    Ref<Image> buttonImage;
    Ref<Text> buttonText;
    Sprite* disabledButtonSprite = nullptr;
    TextStyle* disabledTextMaterial = nullptr;
    TextStyle* disabledTextCostMaterial = nullptr;

protected:
    void OnCreated() override;

private:
    void OnUpdate() override;

    /// It has run out, or its item is gone.
    bool HasTimerEnded() const;
    void Refresh();
    void Confirm();
    void WatchVideo();
    void RewardedVideoAdRewardedEvent(const std::string& placement);

    Sprite* _originalButtonSprite = nullptr;
    TextStyle* _originalTextMaterial = nullptr;
    std::string _source;
    std::string _description;
    Action _confirmAction;
    /// Empty before it is filled and once it is closed.
    std::function<StoreCost()> _costGetter;
    Ref<IProgressSource> _timer;
};
