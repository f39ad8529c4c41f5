/*
 * Shows the player's gem balance against a required amount and leads on to the shop. The label is
 * written once, when SetupWithRequiredGems is called, and does not follow later changes of the
 * balance.
 */
#include "game/economy/payment/NotEnoughGemsWindow.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/widgets/Text.h"
#include "game/economy/market/MarketWindow.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/widgets/TabbedView.h"

DESCRIBE(NotEnoughGemsWindow)
    .Field("gemsInfoLabel", &NotEnoughGemsWindow::gemsInfoLabel, FieldFlags::Required)
    .Method("OnTapGetGems", &NotEnoughGemsWindow::OnTapGetGems);

DESCRIBE(NotEnoughMoneyWindow);

void NotEnoughGemsWindow::SetupWithRequiredGems(int requiredGems) {
    gemsInfoLabel->SetText(Format("{0}/{1}", AppInterface::CurrencyManager->GemsAmount(), requiredGems));
}

void NotEnoughGemsWindow::OnTapGetGems() {
    const Ref<MarketWindow> shop = AppInterface::UIManager->ShowShopWindow();
    // The tab is chosen on the shop window just returned, so the shop has to be opened first.
    shop->tabbedView->SetCurrentTab(MarketWindow::GemsTab);
    CloseMenu();
}
