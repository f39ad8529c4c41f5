/*
 * Runs the payment dialog for both fixed prices and timers. Both ways in end in Populate, which
 * stores a function that yields the current price; drawing and paying ask that function instead of
 * keeping a number, so a timer's price can change while the window is open. Each update redraws
 * the window or, when the timer has ended, closes it. Payment goes through the store, through the
 * player's currency or, for a timer, through a rewarded video. Clearing the price function marks
 * the window as closed.
 */
#include "game/economy/payment/PaymentWindow.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/economy/ads/TarniaRewardedAds.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/StringUtils.h"
#include "game/menus/UIManager.h"
#include "game/menus/overlays/IProgressSource.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(PaymentWindow)
    .Field("titleText", &PaymentWindow::titleText)
    .Field("questionText", &PaymentWindow::questionText)
    .Field("yesButton", &PaymentWindow::yesButton, FieldFlags::Required)
    .Field("noButton", &PaymentWindow::noButton, FieldFlags::Required)
    .Field("watchAdButton", &PaymentWindow::watchAdButton)
    .Field("costText", &PaymentWindow::costText)
    .Field("timerText", &PaymentWindow::timerText)
    .Field("iconImage", &PaymentWindow::iconImage)
    .Field("currencyImage", &PaymentWindow::currencyImage)
    .Field("buttonImage", &PaymentWindow::buttonImage)
    .Field("buttonText", &PaymentWindow::buttonText)
    .Field("disabledButtonSprite", &PaymentWindow::disabledButtonSprite)
    .Field("disabledTextMaterial", &PaymentWindow::disabledTextMaterial)
    .Field("disabledTextCostMaterial", &PaymentWindow::disabledTextCostMaterial);

void PaymentWindow::OnCreated() {
    IAPWindow::OnCreated();
    // Refresh swaps the sprite and style in both directions, so the template's own look is kept
    // here to return to when the price becomes affordable again.
    if (buttonImage)
        _originalButtonSprite = buttonImage->sprite;
    if (buttonText)
        _originalTextMaterial = buttonText->Style();

    noButton->onClick.Subscribe(this, &PaymentWindow::CloseMenu);
    yesButton->onClick.Subscribe(this, &PaymentWindow::Confirm);
    if (watchAdButton)
        watchAdButton->onClick.Subscribe(this, &PaymentWindow::WatchVideo);
}

void PaymentWindow::PopulateFixedCost(const std::string& title, const std::string& question, const std::string& source,
                                      const std::string& description, const StoreCost& cost, Sprite* icon,
                                      Action confirmAction) {
    // The cost is captured by value, so the caller's object need not outlive this call.
    Populate(title, question, source, description, icon, std::move(confirmAction), [cost] { return cost; });
}

void PaymentWindow::PopulateTimer(const std::string& title, const std::string& question, const std::string& source,
                                  const std::string& description, IProgressSource& timer, Sprite* icon,
                                  Action confirmAction) {
    // The timer must be set before Populate, which asks for the price straight away and so reads
    // the timer through the captured window.
    _timer = timer;
    Populate(title, question, source, description, icon, std::move(confirmAction), [this] {
        // Worked out afresh on every call from the time then remaining.
        return StoreCost{CostType::Gems, AppInterface::CurrencyManager->GetExpediteCost(_timer->TimeRemaining())};
    });
}

void PaymentWindow::Populate(const std::string& title, const std::string& question, const std::string& source,
                             const std::string& description, Sprite* icon, Action confirmAction,
                             std::function<StoreCost()> costGetter) {
    _costGetter = std::move(costGetter);
    _source = source;
    _description = description;
    _confirmAction = std::move(confirmAction);

    if (titleText && !title.empty())
        titleText->SetText(title);
    if (questionText && !question.empty())
        questionText->SetText(question);
    if (iconImage && icon)
        iconImage->sprite = icon;
    if (currencyImage) {
        // The currency icon is settled once, here. Refresh updates the amount and the styles but
        // leaves the icon alone, so the price function should keep to one currency.
        currencyImage->sprite = _costGetter().Icon();
        currencyImage->Owner().SetActive(currencyImage->sprite != nullptr);
    }
    Refresh();
}

void PaymentWindow::CloseMenu() {
    // The object lasts until the frame is over, and must take no payment and no reward meanwhile.
    _costGetter = nullptr;
    TarniaRewardedAds::RewardedVideoAdRewarded.Unsubscribe(this);
    IAPWindow::CloseMenu();
}

void PaymentWindow::DidCompleteIAP(const StoreProduct& product) {
    IAPWindow::DidCompleteIAP(product);
    CloseMenu();
}

// Redrawing on every update keeps the countdown, the price and the affordable look in step with
// the timer and with the player's balance.
void PaymentWindow::OnUpdate() {
    if (HasTimerEnded())
        CloseMenu();
    else if (_costGetter)
        Refresh();
}

// A window for a fixed price never sets the timer and so never ends. WasSet tells that case from a
// timer that was set and whose target has since gone, which counts as ended.
bool PaymentWindow::HasTimerEnded() const {
    return _timer.WasSet() && (!_timer || _timer->TimeRemaining() <= TimeSpan::Zero);
}

// Needs a price function, so callers run it only after Populate has stored one and before
// CloseMenu clears it.
void PaymentWindow::Refresh() {
    if (_timer && timerText)
        timerText->SetText(StringUtils::ToHMSString(_timer->TimeRemaining()));
    if (watchAdButton)
        watchAdButton->Owner().SetActive(_timer && TarniaRewardedAds::CanExpediteTimerWithAd(*_timer));

    const StoreCost price = _costGetter();
    const bool isAffordable = price.CanAfford();
    if (costText) {
        costText->SetText(price.ToString());
        costText->SetStyle(isAffordable ? _originalTextMaterial : disabledTextCostMaterial);
    }
    if (buttonText)
        buttonText->SetStyle(isAffordable ? _originalTextMaterial : disabledTextMaterial);
    if (buttonImage)
        buttonImage->sprite = isAffordable ? _originalButtonSprite : disabledButtonSprite;
}

void PaymentWindow::Confirm() {
    // A press can still arrive after the window was closed, or after the timer ran out but before
    // the next update noticed. Neither may charge the player.
    if (!_costGetter || HasTimerEnded())
        return;

    // Read once, so the check, the deduction and the log entry all use the same price even though
    // the timer goes on running.
    const StoreCost price = _costGetter();
    if (price.costType == CostType::IAP) {
        // Nothing is closed here: the window waits for the store, and DidCompleteIAP closes it.
        InitiateIAP(price.SKUCost());
    } else if (price.CanAfford()) {
        SoundManager::Play(&SoundManager::BigCelebration);
        // The currency is taken and logged before the action runs, so the action already sees the
        // reduced balance.
        price.SubtractCurrency();
        price.LogSpent(_source, _description);
        if (_confirmAction)
            _confirmAction();
        CloseMenu();
    } else if (price.costType == CostType::Gems) {
        // The payment window stays open, so the player can try again after getting gems. An
        // unaffordable price in any other currency matches no branch and leaves everything as it
        // is.
        SoundManager::Play(&SoundManager::MenuTap);
        AppInterface::UIManager->ShowNotEnoughGemsWindow(price.currencyCost);
    }
}

void PaymentWindow::WatchVideo() {
    // A video that was abandoned has left its subscription behind.
    TarniaRewardedAds::RewardedVideoAdRewarded.Unsubscribe(this);
    TarniaRewardedAds::RewardedVideoAdRewarded.Subscribe(this, &PaymentWindow::RewardedVideoAdRewardedEvent);
    TarniaRewardedAds::ShowRewardedVideo(TarniaRewardedAds::PlacementType::PlacementTimer);
}

void PaymentWindow::RewardedVideoAdRewardedEvent(const std::string& placement) {
    // The timer may have run out, or its item may have gone, while the video played. Then there is
    // nothing to complete, but the window still closes and the view is still logged. The confirm
    // action is not run on this path.
    if (!HasTimerEnded())
        _timer->CompleteNow();
    CloseMenu();
    AppInterface::AnalyticsEventService->LogCustomEvent(
        "ads", {{"type", placement}, {"item_expedited", _source}, {"reward_received", nullptr}});
}
