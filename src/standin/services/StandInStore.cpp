/*
 * Plays a store whose purchases are answered on a sheet. Start keeps the listener, builds the
 * products and posts the announcement; a purchase goes on file before the listener hears of it,
 * and Confirm takes it off again. Ids still on file are delivered with the next announcement.
 * Start has to come before any purchase, because the answers use the listener without a check.
 */
#include "standin/services/StandInStore.h"

#include "core/containers/Ranges.h"
#include "core/tasks/MainThread.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "engine/ui/widgets/Text.h"
#include "platform/Platform.h"
#include "standin/services/StandInSheet.h"

void StandInStore::Start(const std::vector<ProductDefinition>& products, IStoreListener& listener) {
    _listener = &listener;
    _products.clear();
    for (const ProductDefinition& product : products)
        _products.push_back({product.id, product.price, Format("${0:F2}", product.price)});
    if (!holdStart)
        MainThread::Post([this] { Announce(); });
}

void StandInStore::FinishStart() {
    holdStart = false;
    if (_listener)
        MainThread::Post([this] { Announce(); });
}

void StandInStore::Announce() {
    if (startFailure)
        return _listener->OnInitializeFailed(*startFailure);
    _listener->OnInitialized(_products);
    // The loop runs over a copy, so a listener may call Confirm from OnPurchased. Ids that Start
    // was not given are passed over but stay on file.
    for (const std::string& productId : Unconfirmed()) {
        if (const StoreProduct* product = Find(productId))
            _listener->OnPurchased({*product});
    }
}

void StandInStore::InitiatePurchase(const std::string& productId) {
    const StoreProduct* found = Find(productId);
    // A copy, because the callbacks outlive this call and Start may rebuild the products
    // meanwhile.
    const StoreProduct product = found ? *found : StoreProduct{productId};
    if (!found)
        return MainThread::Post(
            [this, product] { _listener->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable); });

    const auto cancel = [this, product] { _listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled); };
    StandInSheet::Open(
        "Store", [this, product] { Complete(product); }, cancel)
        .message->SetText(product.localizedPriceString);
}

void StandInStore::Complete(const StoreProduct& product) {
    std::vector<std::string> unconfirmed = Unconfirmed();
    // The same id may stand here twice, once for each unconfirmed purchase.
    unconfirmed.push_back(product.id);
    try {
        // Saved before the listener is told, so that an end of the process before Confirm does not
        // lose the purchase.
        SetUnconfirmed(unconfirmed);
    } catch (const IOException&) {
        return _listener->OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
    }
    _listener->OnPurchased({product});
}

void StandInStore::Confirm(const StorePurchase& purchase) {
    std::vector<std::string> unconfirmed = Unconfirmed();
    if (RemoveFirst(unconfirmed, purchase.product.id))
        SetUnconfirmed(unconfirmed);
}

// The pointer leads into `_products` and holds only until the next Start.
const StoreProduct* StandInStore::Find(const std::string& productId) const {
    const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

std::vector<std::string> StandInStore::Unconfirmed() const {
    std::vector<std::string> productIds =
        Strings::Split(Platform::Files().FileExists(_file) ? Platform::Files().ReadText(_file) : "", '\n');
    std::erase(productIds, "");
    return productIds;
}

void StandInStore::SetUnconfirmed(const std::vector<std::string>& productIds) const {
    Platform::Files().CreateFolder(_file.parent_path());
    Platform::Files().WriteText(_file, Strings::Join(productIds, "\n"));
}
