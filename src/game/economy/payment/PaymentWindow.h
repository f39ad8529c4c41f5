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
    /// Shows the title; an empty title keeps the template's text.
    Ref<Text> titleText;
    /// Shows the question; an empty one keeps the template's text.
    Ref<Text> questionText;
    /// Pays and does what was asked; for too few gems, opens the window that says so.
    Ref<Button> yesButton;
    /// Closes the window without paying.
    Ref<Button> noButton;
    /// Finishes the timer for a video; shown only for a timer that a video may finish.
    Ref<Button> watchAdButton;
    /// Shows the price; styled `disabledTextCostMaterial` when the player cannot pay it.
    Ref<Text> costText;
    /// Shows the time left on the timer being finished.
    Ref<Text> timerText;
    /// Shows the picture of what is paid for; no icon keeps the template's.
    Ref<Image> iconImage;
    /// Shows the currency of the price; hidden for a price without one.
    Ref<Image> currencyImage;
    /// The yes button's picture; `disabledButtonSprite` when the player cannot pay.
    Ref<Image> buttonImage;
    /// The yes button's caption; styled `disabledTextMaterial` when the player cannot pay.
    Ref<Text> buttonText;
    /// The yes button's picture when the player cannot pay.
    Sprite* disabledButtonSprite = nullptr;
    /// The caption's style when the player cannot pay.
    TextStyle* disabledTextMaterial = nullptr;
    /// The price's style when the player cannot pay.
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
