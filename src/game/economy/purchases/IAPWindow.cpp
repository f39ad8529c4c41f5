/*
 * Follows a store purchase from the window that sells it. InitiateIAP marks the product as
 * pending, and the handler's callbacks clear it when a purchase ends. The window listens only
 * while it is visible, and each change of visibility starts it with no pending product and no
 * cancellation notice.
 */
#include "game/economy/purchases/IAPWindow.h"

#include "core/reflection/Describe.h"
#include "game/economy/purchases/IAPManager.h"
#include "game/economy/purchases/TarniaIAPTransactionHandler.h"
#include "game/foundation/AppInterface.h"

DESCRIBE(IAPWindow)
    .Field("purchasePendingView", &IAPWindow::purchasePendingView)
    .Field("purchaseCanceledView", &IAPWindow::purchaseCanceledView)
    .Method("DismissCancelledPopup", &IAPWindow::DismissCancelledPopup);

void IAPWindow::InitiateIAP(const std::string& sku) {
    // A refused start leaves nothing pending, since no callback would come to hide the pending
    // view.
    if (AppInterface::IAPManager->InitiatePurchase(sku))
        SetPendingProduct(sku);
}

void IAPWindow::DismissCancelledPopup() {
    if (purchaseCanceledView)
        purchaseCanceledView->SetActive(false);
}

void IAPWindow::SetMenuToBeVisible(bool visible) {
    DefaultMenu::SetMenuToBeVisible(visible);
    SetPendingProduct({});
    DismissCancelledPopup();
    SetListening(visible);
}

void IAPWindow::CloseMenu() {
    // Stops listening before the base class closes the menu, so no callback reaches a window that
    // is closing.
    SetListening(false);
    DefaultMenu::CloseMenu();
}

void IAPWindow::DidCompleteIAP(const StoreProduct&) {
    SetPendingProduct({});
}

void IAPWindow::DidCancelIAP(const StoreProduct&, PurchaseFailureReason) {
    if (purchaseCanceledView)
        purchaseCanceledView->SetActive(true);
    SetPendingProduct({});
}

void IAPWindow::SetPendingProduct(const std::string& sku) {
    _pendingProduct = sku;
    // The view follows the id: an empty one hides it, any other shows it.
    if (purchasePendingView)
        purchasePendingView->SetActive(!sku.empty());
}

void IAPWindow::SetListening(bool listening) {
    // A store that failed to come up must not keep the player from paying in coins and gems.
    if (!AppInterface::IAPManager)
        return;
    TarniaIAPTransactionHandler& handler = *AppInterface::IAPManager->transactionHandler;
    if (listening)
        handler.AddListener(*this);
    else
        handler.RemoveListener(*this);
}
