#pragma once

#include "game/economy/purchases/TarniaIAPListener.h"
#include "game/menus/DefaultMenu.h"

/// The base of every window that sells for real money. It shows that a purchase is under way, or has failed.
class IAPWindow : public DefaultMenu, public TarniaIAPListener {
public:
    void InitiateIAP(const std::string& sku);
    /// Hides `purchaseCanceledView`.
    void DismissCancelledPopup();
    /// The product of the purchase that this window started; empty if there is none.
    const std::string& PendingProduct() const { return _pendingProduct; }

    void SetMenuToBeVisible(bool visible) override;
    void CloseMenu() override;
    void DidCompleteIAP(const StoreProduct& product) override;
    void DidCancelIAP(const StoreProduct& product, PurchaseFailureReason reason) override;

    /// Shown while a store purchase that this window started is under way.
    Ref<SceneObject> purchasePendingView;
    /// Shown when such a purchase fails or is cancelled.
    Ref<SceneObject> purchaseCanceledView;

private:
    void SetPendingProduct(const std::string& sku);
    void SetListening(bool listening);

    std::string _pendingProduct;
};
