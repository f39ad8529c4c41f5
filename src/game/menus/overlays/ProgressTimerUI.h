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
    /// Opens the payment window and starts its ad at once.
    void ExpediteWithAd();

    /// Shown while the work runs and the timer is on screen. Optional.
    Ref<SceneObject> progressObjects;
    Ref<SceneObject> finishedObjects;
    /// Label of the time left, as hours, minutes and seconds; hidden once done. Optional.
    Ref<Text> timerLabel;
    /// Label of the working item's name. Optional.
    Ref<Text> itemNameLabel;
    /// Label of how many harvests are left, for a source that has a limit. Optional.
    Ref<Text> limitLabel;
    Ref<Image> backgroundImage;
    /// An image whose fill shows the time left, or the time passed with `radialTimerFills`. Optional.
    Ref<Image> radialTimer;
    /// The fill grows as time passes, instead of shrinking.
    bool radialTimerFills = false;
    /// The button that finishes the work early, for free or for gems. Optional.
    Ref<Button> expediteButton;
    /// Label of the early finish: "FINISH FREE" or "HARVEST NOW"; hidden where it is not offered. Optional.
    Ref<Text> expediteText;
    /// Shows `expediteButton` only while finishing early costs nothing.
    bool showButtonOnlyIfFree = false;
    /// The payment window that offers to finish early for gems or an ad.
    Ref<PaymentWindow> expediteWindow;
    /// Shown while an ad may finish the work early. Optional.
    Ref<SceneObject> watchAdButton;
    /// Unused by the timer; kept so that older content loads.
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
