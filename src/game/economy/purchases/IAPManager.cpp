/*
 * Takes purchases from the platform's store to the transaction handler that grants them.
 * Initialize starts the store, which answers through the listener callbacks. Completed purchases
 * are only queued there; OnUpdate hands them on once a level can receive them, and confirms those
 * that the handler reports as complete. Until the store delivers its product list, lookups and new
 * purchases are refused with an error in the log.
 */
#include "game/economy/purchases/IAPManager.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "game/board/level/GameLevel.h"
#include "game/economy/purchases/ProductCatalog.h"
#include "game/economy/purchases/TarniaIAPTransactionHandler.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/menus/UIManager.h"
#include "platform/Platform.h"

DESCRIBE_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);

DESCRIBE(IAPManager)
    .Field("transactionHandler", &IAPManager::transactionHandler, FieldFlags::Required)
    .Property("IsInitialized", &IAPManager::IsInitialized);

namespace {

// All three must hold: a current level, no scene transition under way, and an active overlay HUD
// menu.
bool CanGrant() {
    return GameLevel::Current() && !AppInterface::SceneTransitionManager->IsTransitioning() &&
           AppInterface::UIManager->ActiveGameOverlayHudMenu();
}

} // namespace

void IAPManager::Initialize() {
    _catalog = &ProductCatalog::LoadDefault();
    if (IStore* store = Platform::Store()) {
        std::vector<ProductDefinition> valid = _catalog->products;
        // Works on a copy, so entries without an id are kept from the store but stay in the
        // catalogue.
        std::erase_if(valid, [](const ProductDefinition& product) { return product.id.empty(); });
        store->Start(valid, *this);
    }
    // The store is already started here, but a purchase that it reports early only enters the
    // queue, so the handler's saved state is loaded before anything is granted.
    transactionHandler->Initialize();
}

// The pointer leads into _products, so it must not be kept past another OnInitialized, which
// replaces the list.
const StoreProduct* IAPManager::GetProduct(const std::string& productId) const {
    if (productId.empty())
        Log::Error("Empty product ID sent to IAPManager");
    else if (!_products)
        Log::Error("Attempted to get product with no store controller");
    else if (_products->empty())
        Log::Error("Attempted to get product but list is null/empty");
    else if (const auto found = std::ranges::find(*_products, productId, &StoreProduct::id); found != _products->end())
        return &*found;
    else
        Log::Error("Product with ID {0} was not found", productId);
    return nullptr;
}

bool IAPManager::InitiatePurchase(const std::string& productId) {
    if (!IsInitialized()) {
        Log::Error("Purchase failed because Purchasing was not initialized correctly");
        return false;
    }
    // The check above also covers a platform without a store: nothing is started there, so no
    // product list arrives.
    Platform::Store()->InitiatePurchase(productId);
    return true;
}

void IAPManager::OnInitialized(std::vector<StoreProduct> products) {
    _products = std::move(products);
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    // _products stays unset, so IsInitialized remains false.
    Log::Error("Purchasing failed to initialize. Reason: {0}", reason);
}

void IAPManager::OnPurchased(const StorePurchase& purchase) {
    _heldPurchases.push_back(purchase);
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    transactionHandler->OnPurchaseFailed(product, reason);
}

void IAPManager::OnUpdate() {
    // The condition is tested again before each purchase, as granting one can change the state of
    // the game.
    while (!_heldPurchases.empty() && CanGrant()) {
        const StorePurchase purchase = std::move(_heldPurchases.front());
        _heldPurchases.pop_front();
        // A pending purchase has left the queue too, but is not confirmed, so it stays with the
        // store.
        if (transactionHandler->ProcessPurchase(purchase.product) == PurchaseProcessingResult::Complete)
            Platform::Store()->Confirm(purchase);
    }
}
