/*
 * Sells the speed boost through the store, or shows the time left while one runs. `OnStart` only
 * wires the buy button; the labels and panels are filled by `Populate`, which asks the player
 * stats manager which of the two panels applies. A purchase goes from the button to the base
 * class, and its completion comes back through `DidCompleteIAP`, which closes the window. The HUD
 * button reads the same manager on each update.
 */
#include "game/economy/offers/SpeedBoostWindow.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/purchases/PriceTag.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/StringUtils.h"
#include "game/menus/UIManager.h"
#include "game/progression/stats/PlayerStatsManager.h"

DESCRIBE(SpeedBoostWindow)
    .Field("title", &SpeedBoostWindow::title)
    .Field("discount", &SpeedBoostWindow::discount)
    .Field("discountPercent", &SpeedBoostWindow::discountPercent)
    .Field("presenterItem", &SpeedBoostWindow::presenterItem)
    .Field("titleText", &SpeedBoostWindow::titleText, FieldFlags::Required)
    .Field("purchasePanel", &SpeedBoostWindow::purchasePanel, FieldFlags::Required)
    .Field("activePanel", &SpeedBoostWindow::activePanel, FieldFlags::Required)
    .Field("loadingSpinner", &SpeedBoostWindow::loadingSpinner, FieldFlags::Required)
    .Field("fakeCostText", &SpeedBoostWindow::fakeCostText, FieldFlags::Required)
    .Field("realCostText", &SpeedBoostWindow::realCostText, FieldFlags::Required)
    .Field("discountText", &SpeedBoostWindow::discountText, FieldFlags::Required)
    .Field("gemText", &SpeedBoostWindow::gemText, FieldFlags::Required)
    .Field("buyButton", &SpeedBoostWindow::buyButton, FieldFlags::Required)
    .Field("timeRemainingText", &SpeedBoostWindow::timeRemainingText, FieldFlags::Required);

DESCRIBE(SpeedBoostHUDButton)
    .Field("timeLabel", &SpeedBoostHUDButton::timeLabel)
    .Method("Unhide", &SpeedBoostHUDButton::Unhide);

namespace {

// Asks the manager on each call and keeps no copy, so the gem count, the price tag and the product
// bought all come from its current pack.
const PurchasablePack& BoostPack() {
    return *Ref(AppInterface::PlayerStatsManager->SpeedBoostPack());
}

} // namespace

void SpeedBoostWindow::OnStart() {
    buyButton->onClick.Subscribe(this, &SpeedBoostWindow::BuyButtonPressed);
}

// May run again on an open window, because it sets its labels and both panel flags outright and
// adds nothing. The retry in `PopulatePurchasePanel` relies on that. The boost is checked afresh
// each time, so one that began during the wait brings up the active panel.
void SpeedBoostWindow::Populate() {
    const bool active = AppInterface::PlayerStatsManager->SpeedBoostActive();
    titleText->SetText(title);
    gemText->SetText(Format("Plus {0} gems!", BoostPack().gemsAmount));
    purchasePanel->SetActive(!active);
    activePanel->SetActive(active);
    active ? PopulateActivePanel() : PopulatePurchasePanel();
}

void SpeedBoostWindow::PopulateActivePanel() {
    timeRemainingText->SetText(StringUtils::ToDHMSString(AppInterface::PlayerStatsManager->SpeedBoostTimeRemaining()));
}

void SpeedBoostWindow::PopulatePurchasePanel() {
    discountText->SetText(discount);
    // False means the price could not be shown yet. The routine then repeats the whole of
    // `Populate` once the store has started.
    if (!PriceTag{*fakeCostText, *realCostText, *loadingSpinner, *buyButton}.Show(BoostPack(), discountPercent))
        StartRoutine(WhenStoreHasStarted([this] { Populate(); }));
}

void SpeedBoostWindow::BuyButtonPressed() {
    InitiateIAP(BoostPack().cost.SKUCost());
}

void SpeedBoostWindow::DidCompleteIAP(const StoreProduct& product) {
    // The base class handles the finished purchase before the window closes.
    IAPWindow::DidCompleteIAP(product);
    CloseMenu();
}

void SpeedBoostHUDButton::Unhide() {
    AppInterface::UIManager->ShowSpeedBoostWindow();
}

void SpeedBoostHUDButton::OnUpdate() {
    const TimeSpan left = AppInterface::PlayerStatsManager->SpeedBoostTimeRemaining();
    // The label is an optional field, hence the test. A zero span stands for no running boost and
    // gives the sales text.
    if (timeLabel)
        timeLabel->SetText(left == TimeSpan() ? "2x Speed Offer" : StringUtils::ToDHMSString(left));
}
