#pragma once

#include "platform/Store.h"

#include <filesystem>
#include <optional>

/// A store in which no money moves. What was bought and not yet confirmed is kept in "purchases.txt", and is
/// delivered again at the next start.
class StandInStore : public IStore {
public:
    explicit StandInStore(const std::filesystem::path& folder) : _file(folder / "purchases.txt") {}

    void Start(const std::vector<ProductDefinition>& products, IStoreListener& listener) override;
    void InitiatePurchase(const std::string& productId) override;
    void Confirm(const StorePurchase& purchase) override;

    /// Set, it fails to start for that reason.
    std::optional<InitializationFailureReason> startFailure;
    /// Set, it starts only when `FinishStart` is called, as a slow store would.
    bool holdStart = false;
    void FinishStart();

private:
    void Announce();
    void Complete(const StoreProduct& product);
    const StoreProduct* Find(const std::string& productId) const;
    /// Product ids, oldest first.
    std::vector<std::string> Unconfirmed() const;
    void SetUnconfirmed(const std::vector<std::string>& productIds) const;

    std::filesystem::path _file;
    std::vector<StoreProduct> _products;
    IStoreListener* _listener = nullptr;
};
