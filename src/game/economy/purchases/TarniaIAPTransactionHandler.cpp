/*
 * Turns a store purchase into goods and keeps the count of purchases per product in saved state.
 * ProcessPurchase grants first, then records the money spent, logs the sale, tells the listening
 * windows and raises the count. Its result tells the caller whether to confirm the purchase with
 * the store. A failed purchase goes straight to the listeners and changes no state.
 */
#include "game/economy/purchases/TarniaIAPTransactionHandler.h"

#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/object/Guarded.h"
#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/packs/ValuePackManager.h"
#include "game/economy/purchases/ProductCatalog.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/StringUtils.h"
#include "game/progression/stats/PlayerStatsManager.h"

DESCRIBE_SAVED(TarniaIAPTransactionHandlerState)
    .Named("TarniaIAPTransactionHandler+StateType")
    .Field("timesPurchasedEachSKU", &TarniaIAPTransactionHandlerState::timesPurchasedEachSKU);

DESCRIBE(TarniaIAPTransactionHandler)
    .Field("nonImmediateSKUs", &TarniaIAPTransactionHandler::nonImmediateSKUs)
    .Method("GetTimesPurchasedSKU", &TarniaIAPTransactionHandler::GetTimesPurchasedSKU);

int TarniaIAPTransactionHandler::GetCentsCost(const std::string& productId) {
    const ProductDefinition* product = ProductCatalog::LoadDefault().Find(productId);
    if (!product) {
        Log::Error("Could not find product ID {0}.", productId);
        return 0;
    }
    // Rounds to a whole cent before the conversion, which would otherwise cut a fraction off: 4.99
    // becomes 499.
    return static_cast<int>((product->price * 100).Round().ToInt64());
}

void TarniaIAPTransactionHandler::Initialize() {
    PersistedManager::Initialize();
    LoadState();
}

PurchaseProcessingResult TarniaIAPTransactionHandler::ProcessPurchase(const StoreProduct& product) {
    // Nothing is counted or announced unless the grant succeeds, so a purchase left pending can be
    // processed again without being recorded twice.
    if (!Grant(product)) {
        Log::Error("Could not find handler for SKU {0}.", product.id);
        return PurchaseProcessingResult::Pending;
    }

    // A product that is granted but absent from the catalogue adds 0 cents.
    const int cents = GetCentsCost(product.id);
    CurrencyManager& wallet = *AppInterface::CurrencyManager;
    wallet.SetTotalCentsSpent(wallet.TotalCentsSpent() + cents);
    Log::Info("Purchase successful: {0}", product.id);
    AppInterface::AnalyticsEventService->LogCustomEvent("iap", {{"sku_id", product.id}, {"rev_cents", cents}});
    // Listeners run before the count is raised, so one that asks GetTimesPurchasedSKU here gets
    // the number without this purchase.
    TellListeners([&](TarniaIAPListener& listener) { listener.DidCompleteIAP(product); });

    InternalState().timesPurchasedEachSKU[product.id] = GetTimesPurchasedSKU(product.id) + 1;
    // Must follow the change to the state, so that those notified see the new count.
    NotifyStateChanged();
    return PurchaseProcessingResult::Complete;
}

// Tries value packs, market items, the speed boost and the non-immediate list in that order; the
// first match ends the search, so a product is granted once even if several know it.
bool TarniaIAPTransactionHandler::Grant(const StoreProduct& product) const {
    if (ValuePackPresentation* pack = AppInterface::ValuePackManager->TryGetProductValuePack(product)) {
        AppInterface::ValuePackManager->GrantValuePack(*pack);
        return true;
    }
    if (const auto offer = AppInterface::MarketManager->TryGetMarketItem(product)) {
        // No button was pressed for this grant, so the middle of the screen serves as its
        // position.
        AppInterface::MarketManager->PurchaseItem(*offer, {Screen::Size() / 2.0f, 0}, /*fromUI=*/true);
        return true;
    }
    const PurchasablePack* speedBoost = AppInterface::PlayerStatsManager->SpeedBoostPack();
    if (speedBoost && speedBoost->cost.SKUCost() == product.id) {
        AppInterface::PlayerStatsManager->ActivateSpeedBoost();
        return true;
    }
    // Hands out nothing itself: a match only lets the purchase count as complete. Each entry is
    // compared both as written and in its Android form.
    return std::ranges::any_of(nonImmediateSKUs, [&](const std::string& sku) {
        return sku == product.id || StringUtils::ToAndroidBundleID(sku) == product.id;
    });
}

void TarniaIAPTransactionHandler::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    TellListeners([&](TarniaIAPListener& listener) { listener.DidCancelIAP(product, reason); });
}

// Guarded, or a window's fault would leave a granted purchase unconfirmed, to be granted again.
void TarniaIAPTransactionHandler::TellListeners(FunctionRef<void(TarniaIAPListener&)> tell) const {
    // Iterates over a copy, so a listener may add or remove itself while being told.
    for (const Ref<TarniaIAPListener>& listener : std::vector(_activeListeners)) {
        if (listener)
            RunGuarded([&] { tell(*listener); }, listener.Target());
    }
}

int TarniaIAPTransactionHandler::GetTimesPurchasedSKU(const std::string& sku) const {
    return InternalState().timesPurchasedEachSKU.GetOr(sku);
}

void TarniaIAPTransactionHandler::AddListener(TarniaIAPListener& listener) {
    // Drops references whose listener is gone, so the list does not grow with windows that never
    // unregistered.
    std::erase(_activeListeners, nullptr);
    _activeListeners.emplace_back(listener);
}

void TarniaIAPTransactionHandler::RemoveListener(TarniaIAPListener& listener) {
    RemoveFirst(_activeListeners, &listener);
}
