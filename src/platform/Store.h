#pragma once

#include "core/maths/Decimal.h"

#include <string>
#include <utility>
#include <vector>

/// Something that the store sells for real money.
struct StoreProduct {
    std::string id;
    /// In the player's own currency.
    Decimal localizedPrice;
    std::string localizedPriceString;
};

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
/// How a product is sold.
enum class ProductType {
    /// Can be bought again and again, such as a pack of gems.
    Consumable,
    /// Bought once and kept for good.
    NonConsumable,
    /// Renews itself each period until cancelled.
    Subscription,
};

/// A product as the app's catalogue lists it.
struct ProductDefinition {
    /// The product's id in the game's catalogue and, unless `storeIds` says otherwise, in the stores.
    std::string id;
    /// Whether it can be bought again, is kept for good, or renews.
    ProductType type = ProductType::Consumable;
    /// The Android store's price.
    Decimal price;
    /// A store's name and its own id for the product, where that differs.
    std::vector<std::pair<std::string, std::string>> storeIds;
};

/// A product that has been paid for.
struct StorePurchase {
    StoreProduct product;
    /// The store's own reference, if it has one.
    std::string transactionId{};
};

/// Hears from the store, on the main thread and never from inside a call to it.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(std::vector<StoreProduct> products) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// Comes again after every start until the purchase is confirmed.
    virtual void OnPurchased(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

/// The service that sells for real money.
class IStore {
public:
    virtual ~IStore() = default;

    /// The store keeps to `listener` until the game ends.
    virtual void Start(const std::vector<ProductDefinition>& products, IStoreListener& listener) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// The goods have been handed over.
    virtual void Confirm(const StorePurchase& purchase) = 0;
};
