/*
 * Fills a window's price widgets from the store's product data and works out the higher price to
 * set beside the real one. A window can wait with WhenStoreHasStarted and then show its prices.
 */
#include "game/economy/purchases/PriceTag.h"

#include "core/text/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/economy/purchases/IAPManager.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/AppInterface.h"
#include "platform/Platform.h"

// At 4.99 with 30 percent off, the share is 0.7 and the quotient 7.128..., which gives 712 cents
// and "7.12". A discount of 100 or more would divide by zero or turn the price negative, so the
// price itself is used.
std::string PriceTag::PriceBeforeDiscount(Decimal price, float discountPercent) {
    const Decimal share = 1 - Decimal::FromFloat(discountPercent / 100);
    const Decimal cents = (share > 0 ? price / share : price) * 100;
    return Strings::Replace(Decimal(cents.ToInt64(), 2).ToString(), ".", Platform::Device().Facts().decimalSeparator);
}

bool PriceTag::Show(const PurchasablePack& pack, float discountPercent) const {
    constexpr const char* NotFound = "Price not found.";
    const bool started = AppInterface::IAPManager->IsInitialized();
    // Asks only a started store, as GetProduct would otherwise log an error.
    const StoreProduct* product = started ? AppInterface::IAPManager->GetProduct(pack.cost.SKUCost()) : nullptr;
    loadingSpinner.SetActive(!started);
    fakeCostText.Owner().SetActive(started);
    realCostText.Owner().SetActive(started);
    fakeCostText.SetText(product ? PriceBeforeDiscount(product->localizedPrice, discountPercent) : NotFound);
    realCostText.SetText(product ? product->localizedPriceString : NotFound);
    buyButton.interactable = product != nullptr;
    return started;
}

Routine WhenStoreHasStarted(Action then) {
    // If the store never starts, this goes on waiting and the action is not run.
    while (!AppInterface::IAPManager->IsInitialized())
        co_await NextFrame();
    then();
}
