/*
 * Draws the countdown over a working item and handles finishing it early. Populate ties the timer
 * to a progress source, and until then Refresh does nothing. Each Refresh reads the time left and
 * stores in `_completed` whether it has run out, and that flag decides what shows and what a tap
 * does. Finishing early either completes the source directly, when little enough time is left, or
 * goes through the payment window.
 */
#include "game/menus/overlays/ProgressTimerUI.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/ads/TarniaRewardedAds.h"
#include "game/economy/payment/PaymentWindow.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/foundation/util/StringUtils.h"
#include "game/menus/UIManager.h"
#include "game/menus/overlays/IProgressSource.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(ProgressTimerUI)
    .Field("progressObjects", &ProgressTimerUI::progressObjects)
    .Field("finishedObjects", &ProgressTimerUI::finishedObjects, FieldFlags::Required)
    .Field("timerLabel", &ProgressTimerUI::timerLabel)
    .Field("itemNameLabel", &ProgressTimerUI::itemNameLabel)
    .Field("limitLabel", &ProgressTimerUI::limitLabel)
    .Field("backgroundImage", &ProgressTimerUI::backgroundImage, FieldFlags::Required)
    .Field("radialTimer", &ProgressTimerUI::radialTimer)
    .Field("radialTimerFills", &ProgressTimerUI::radialTimerFills)
    .Field("expediteButton", &ProgressTimerUI::expediteButton)
    .Field("expediteText", &ProgressTimerUI::expediteText)
    .Field("showButtonOnlyIfFree", &ProgressTimerUI::showButtonOnlyIfFree)
    .Field("expediteWindow", &ProgressTimerUI::expediteWindow)
    .Field("watchAdButton", &ProgressTimerUI::watchAdButton)
    .Field("pulse", &ProgressTimerUI::pulse)
    .Method("InitiateExpedite", &ProgressTimerUI::InitiateExpedite)
    .Method("ExpediteWithAd", &ProgressTimerUI::ExpediteWithAd);

namespace {

// Reuses a name component that is already there, so populating again renames the object instead of
// adding a second one.
void Register(SceneObject& object, const std::string& uniqueName) {
    auto* name = object.GetComponent<ObjectUniqueName>();
    (name ? *name : object.AddComponent<ObjectUniqueName>()).SetUniqueName(uniqueName);
}

} // namespace

void ProgressTimerUI::Populate(IProgressSource& progressSource, BaseItemScript& displayedItem,
                               const std::string& uniqueNamePrefix) {
    _completed = false;
    _progressSource = progressSource;
    _displayedItem = displayedItem;

    if (watchAdButton)
        watchAdButton->SetActive(false);
    backgroundImage->sprite = displayedItem.Icon();
    SetEdgeArrowSprite(displayedItem.Icon());
    if (itemNameLabel)
        itemNameLabel->SetText(displayedItem.displayName);

    // With the prefix "Barn" the names are "BarnProgressTimer" and "BarnExpediteButton".
    if (!uniqueNamePrefix.empty())
        Register(Owner(), uniqueNamePrefix + "ProgressTimer");
    if (expediteButton)
        Register(expediteButton->Owner(), uniqueNamePrefix + "ExpediteButton");
}

// Drawing

void ProgressTimerUI::Refresh() {
    if (!_progressSource)
        return;

    // The order matters: this sets `_completed`, which decides whether the overlay may wait at the
    // edge, and the base Refresh has to run before IsOffscreen is read below.
    UpdateUIWithTime();
    OffscreenEnabled = _completed;
    OffscreenIndicatorUI::Refresh();

    // Off screen all three are hidden. On screen, `_completed` picks either the finished or the
    // progress objects, never both.
    finishedObjects->SetActive(_completed && !IsOffscreen());
    if (progressObjects)
        progressObjects->SetActive(!_completed && !IsOffscreen());
    backgroundImage->Owner().SetActive(!IsOffscreen());
}

void ProgressTimerUI::UpdateUIWithTime() {
    const TimeSpan remaining = _progressSource->TimeRemaining();
    _completed = remaining <= TimeSpan::Zero;

    if (timerLabel) {
        timerLabel->SetText(StringUtils::ToHMSString(remaining));
        timerLabel->Owner().SetActive(!_completed);
    }
    if (radialTimer) {
        // With 50 of 200 seconds left, `left` is 0.25, so the fill is 0.25, or 0.75 with
        // `radialTimerFills`. The clamp holds it at its end when the time left drops below zero.
        const float left =
            Maths::Clamp01(static_cast<float>(remaining.TotalSeconds() / _progressSource->TotalTime().TotalSeconds()));
        radialTimer->fillAmount = radialTimerFills ? 1 - left : left;
    }
    UpdateOffers();

    // A negative count means no limit and leaves the label untouched; zero is still written out.
    if (const int uses = _progressSource->UsesRemaining(); uses >= 0 && limitLabel)
        limitLabel->SetText(Format("{0} HARVESTS LEFT", uses));
}

void ProgressTimerUI::UpdateOffers() {
    if (watchAdButton)
        watchAdButton->SetActive(TarniaRewardedAds::CanExpediteTimerWithAd(*_progressSource));

    const bool canExpedite = _progressSource->ExpeditingEnabled();
    const bool isFree = IsFreeToFinish();
    if (expediteText) {
        expediteText->Owner().SetActive(canExpedite);
        expediteText->SetText(isFree ? "FINISH FREE" : "HARVEST NOW");
    }
    // If the last 30 seconds are free and `showButtonOnlyIfFree` is set, the button is hidden with
    // 40 seconds left and appears at exactly 30. `!_completed` keeps it from lingering over
    // finished work.
    if (expediteButton)
        expediteButton->Owner().SetActive(canExpedite && !_completed && (isFree || !showButtonOnlyIfFree));
}

// Finishing early

void ProgressTimerUI::OnTap() {
    // At the edge or once finished, the tap goes to the base overlay. While the work runs on
    // screen it asks to finish early, and does nothing if the source does not allow that.
    if (IsOffscreen() || _completed)
        OffscreenIndicatorUI::OnTap();
    else if (_progressSource->ExpeditingEnabled())
        InitiateExpedite();
}

bool ProgressTimerUI::IsFreeToFinish() const {
    return _progressSource->TimeRemaining() <= AppInterface::CurrencyManager->FreeExpditeTime();
}

// Checks the time again instead of relying on what was last drawn. It does not check
// ExpeditingEnabled itself: OnTap does so before calling, and UpdateOffers hides the button.
void ProgressTimerUI::InitiateExpedite() {
    if (IsFreeToFinish())
        _progressSource->CompleteNow();
    else
        OpenPaymentWindow();
}

// The payment window knows how to play a video and wait for its reward.
void ProgressTimerUI::ExpediteWithAd() {
    Button& watch = *OpenPaymentWindow().watchAdButton;
    watch.Owner().SetActive(true);
    watch.Click();
}

PaymentWindow& ProgressTimerUI::OpenPaymentWindow() {
    SoundManager::Play(&SoundManager::MenuTap);
    PaymentWindow& window = *Ref(AppInterface::UIManager->CreateAndAddMenu(expediteWindow));
    IProgressSource& source = *_progressSource;
    // The window is handed CompleteNow, the same call that the free path makes directly.
    window.PopulateTimer("Complete Now", "Complete this action now?", GetType().Name(), AsObject(&source)->ToString(),
                         source, _displayedItem->Icon(), Weak(&source, &IProgressSource::CompleteNow));
    return window;
}
