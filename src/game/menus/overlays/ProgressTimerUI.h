#pragma once

#include "game/menus/overlays/OffscreenIndicatorUI.h"

class BaseItemScript;
class Button;
class IProgressSource;
class PaymentWindow;
class Text;

/// The timer over an item that is at work, with the ways to finish early.
class ProgressTimerUI : public OffscreenIndicatorUI {
public:
    /// Tutorial steps find the timer and its button by names that begin with the prefix.
    void Populate(IProgressSource& progressSource, BaseItemScript& displayedItem, const std::string& uniqueNamePrefix);
    void UpdateUIWithTime();
    void OnTap() override;
    /// Finishes at once if that is free, and otherwise offers to for gems.
    void InitiateExpedite();
    void ExpediteWithAd();

    Ref<SceneObject> progressObjects;
    Ref<SceneObject> finishedObjects;
    Ref<Text> timerLabel;
    Ref<Text> itemNameLabel;
    Ref<Text> limitLabel;
    Ref<Image> backgroundImage;
    Ref<Image> radialTimer;
    /// The fill grows as time passes, instead of shrinking.
    bool radialTimerFills = false;
    Ref<Button> expediteButton;
    Ref<Text> expediteText;
    bool showButtonOnlyIfFree = false;
    Ref<PaymentWindow> expediteWindow;
    Ref<SceneObject> watchAdButton;
    Ref<Component> pulse;

protected:
    void Refresh() override;

private:
    bool IsFreeToFinish() const;
    void UpdateOffers();
    PaymentWindow& OpenPaymentWindow();

    Ref<IProgressSource> _progressSource;
    Ref<BaseItemScript> _displayedItem;
    bool _completed = false;
};
