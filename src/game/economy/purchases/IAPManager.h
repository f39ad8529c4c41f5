#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/IManager.h"
#include "platform/Store.h"

class TarniaIAPTransactionHandler;

/// Buys products from the store.
class IAPManager : public Component, public IManager {
public:
    void Initialize() override;

    /// True once the store has answered that it started.
    bool IsInitialized() const;
    /// Null, with an error in the log, if the store has not started or has no such product.
    const StoreProduct* GetProduct(const std::string& productId) const;
    /// False, with an error in the log, if the store has not started.
    bool InitiatePurchase(const std::string& productId);

    Ref<TarniaIAPTransactionHandler> transactionHandler;
};
