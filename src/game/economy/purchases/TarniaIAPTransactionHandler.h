#pragma once

#include "core/containers/OrderedMap.h"
#include "game/economy/purchases/TarniaIAPListener.h"
#include "game/foundation/persistence/PersistedObject.h"

/// A pending purchase stays with the store, which delivers it again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

struct TarniaIAPTransactionHandlerState {
    OrderedMap<std::string, int> timesPurchasedEachSKU;
};

/// Grants what was bought, and tells the open purchase windows.
class TarniaIAPTransactionHandler : public PersistedManager<TarniaIAPTransactionHandlerState> {
public:
    /// The catalogue's price; 0, with an error in the log, for an unknown product.
    static int GetCentsCost(const std::string& productId);

    void Initialize() override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);
    /// How many times the player has bought that product.
    int GetTimesPurchasedSKU(const std::string& sku) const;

    void AddListener(TarniaIAPListener& listener);
    /// One that was added twice stays once.
    void RemoveListener(TarniaIAPListener& listener);

    /// Products whose goods are granted elsewhere.
    std::vector<std::string> nonImmediateSKUs;

private:
    bool Grant(const StoreProduct& product) const;
    void TellListeners(FunctionRef<void(TarniaIAPListener&)> tell) const;

    std::vector<Ref<TarniaIAPListener>> _activeListeners;
};
