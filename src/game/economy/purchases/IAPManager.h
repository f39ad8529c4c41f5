#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/IManager.h"
#include "platform/Store.h"

#include <deque>

class ProductCatalog;
class TarniaIAPTransactionHandler;

/// Buys products from the store.
class IAPManager : public Component, public IManager, public IStoreListener {
public:
    void Initialize() override;
    /// True once the store has answered that it started.
    bool IsInitialized() const { return _products.has_value(); }
    const ProductCatalog* Catalog() const { return _catalog; }
    /// Null, with an error in the log, if the store has not started or has no such product.
    const StoreProduct* GetProduct(const std::string& productId) const;
    /// False, with an error in the log, if the store has not started.
    bool InitiatePurchase(const std::string& productId);

    void OnInitialized(std::vector<StoreProduct> products) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void OnPurchased(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

    /// Grants what a purchase paid for, and counts the purchases.
    Ref<TarniaIAPTransactionHandler> transactionHandler;

private:
    void OnUpdate() override;

    const ProductCatalog* _catalog = nullptr;
    std::optional<std::vector<StoreProduct>> _products;
    /// Paid for, and waiting for a board and a HUD to be granted on.
    std::deque<StorePurchase> _heldPurchases;
};
