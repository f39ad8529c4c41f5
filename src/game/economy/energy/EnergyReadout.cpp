/*
 * Polls the energy manager at start and on each update to redraw the meter, so no amount is cached
 * here, while a separate call opens the out-of-energy popup and may lead on to the shop.
 */
#include "game/economy/energy/EnergyReadout.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/market/MarketWindow.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"

DESCRIBE(EnergyReadout)
    .Field("energyTextReadout", &EnergyReadout::energyTextReadout, FieldFlags::Required)
    .Field("energyTimerReadout", &EnergyReadout::energyTimerReadout, FieldFlags::Required)
    .Field("energyTimerGo", &EnergyReadout::energyTimerGo, FieldFlags::Required)
    .Field("outOfEnergyPopup", &EnergyReadout::outOfEnergyPopup, FieldFlags::Required)
    .Field("energyPrefabs", &EnergyReadout::energyPrefabs)
    .Method("ShowOutOfEnergy", &EnergyReadout::ShowOutOfEnergy);

// A HUD made during a frame is drawn before its first update.
void EnergyReadout::OnStart() {
    Refresh();
}

void EnergyReadout::OnUpdate() {
    Refresh();
}

void EnergyReadout::Refresh() {
    EnergyManager& energy = *AppInterface::EnergyManager;
    energyTextReadout->SetText(Format("{0} / {1}", energy.CurrentEnergy(), energy.ActualMaxEnergy()));
    // At 12 of 50 the countdown shows; at 50 of 50, or above the maximum, it hides.
    energyTimerGo->SetActive(energy.CurrentEnergy() < energy.ActualMaxEnergy());
    energyTimerReadout->SetText(energy.GetFormattedTimeRemaining());
}

void EnergyReadout::ShowOutOfEnergy() {
    // Comes before the search because the loop returns at the first affordable item; when none is
    // affordable, the popup is all that appears.
    outOfEnergyPopup->SetActive(true);

    for (const Ref<BaseItemScript>& item : energyPrefabs) {
        // With 100 gold and costs of 150 and 80 in that order, the second item is the one pointed
        // to.
        if (item->goldCost <= AppInterface::CurrencyManager->GoldAmount()) {
            const Ref<MarketWindow> shop = AppInterface::UIManager->ShowShopWindow();
            shop->ShowPointerToItem(*item);
            return;
        }
    }
}
