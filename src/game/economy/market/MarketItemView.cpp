/*
 * Draws one offer as a card and turns a press of its button into a purchase, a store payment, a
 * video or a redirect. Populate binds the card to a shared offer, and UpdateUI redraws it from the
 * offer's current stock and price, so whoever changes either must call UpdateUI again. The card
 * changes no stock itself: currency purchases go through the market manager, store and video
 * purchases through the actions handed to Populate.
 */
#include "game/economy/market/MarketItemView.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/behaviours/Decoration.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/market/MarketCategoryItem.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/purchases/IAPManager.h"
#include "game/economy/purchases/PriceTag.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/pantry/Storable.h"
#include "game/kitchen/pantry/StoredItemManager.h"

DESCRIBE(MarketItemView)
    .Field("itemIcon", &MarketItemView::itemIcon, FieldFlags::Required)
    .Field("nameText", &MarketItemView::nameText, FieldFlags::Required)
    .Field("quantityText", &MarketItemView::quantityText, FieldFlags::Required)
    .Field("stockText", &MarketItemView::stockText, FieldFlags::Required)
    .Field("stockBG", &MarketItemView::stockBG, FieldFlags::Required)
    .Field("priceText", &MarketItemView::priceText, FieldFlags::Required)
    .Field("priceIcon", &MarketItemView::priceIcon, FieldFlags::Required)
    .Field("priceBG", &MarketItemView::priceBG, FieldFlags::Required)
    .Field("buyButton", &MarketItemView::buyButton, FieldFlags::Required)
    .Field("dim", &MarketItemView::dim, FieldFlags::Required)
    .Field("insufficientMoneyMaterial", &MarketItemView::insufficientMoneyMaterial)
    .Field("loadingSpinner", &MarketItemView::loadingSpinner, FieldFlags::Required);

DESCRIBE(MarketCoinUnit)
    .Field("coinSprite", &MarketCoinUnit::coinSprite)
    .Field("gemsCost", &MarketCoinUnit::gemsCost)
    .Field("coinValue", &MarketCoinUnit::coinValue);

DESCRIBE(MarketCurrencyUnit)
    .Field("currencySprite", &MarketCurrencyUnit::currencySprite)
    .Field("productId", &MarketCurrencyUnit::productId);

void MarketItemView::Populate(std::shared_ptr<AvailableItemInfo> offer, StoreAction iapAction, VideoAction adAction) {
    if (!_info) {
        // Done while `_info` is still null, so on the first call alone: a later pass could save
        // the insufficient-money style as the normal one, and would subscribe the button again.
        _normalTextMaterial = priceText->Style();
        buyButton->onClick.Subscribe(this, &MarketItemView::ButtonPressed);
    }
    _info = std::move(offer);
    _iapAction = std::move(iapAction);
    _adAction = std::move(adAction);
    UpdateUI();
}

MarketCategoryItem* MarketItemView::Item() const {
    return _info ? _info->Item : nullptr;
}

void MarketItemView::OnEnabled() {
    // The card may be enabled before Populate gives it an offer. One populated while inactive
    // starts no wait for the store, so this redraw starts it.
    if (_info)
        UpdateUI();
}

void MarketItemView::UpdateUI() {
    const int stock = _info->amountRemaining;
    // Stock is -1 for unlimited and 0 for sold out, hence the tests against zero: -1 keeps the
    // price background but hides the stock background, 2 shows both, and 0 hides both and dims the
    // card.
    priceBG->SetActive(stock != 0);
    quantityText->Owner().SetActive(stock != 0);
    dim->SetActive(stock == 0);
    stockText->SetText(Format("{0} LEFT", stock));
    stockBG->SetActive(stock > 0);
    quantityText->SetText(Format("x{0}", Item()->Quantity()));
    nameText->SetText(Item()->DisplayName());
    itemIcon->sprite = Item()->Icon();
    ShowPrice();
}

void MarketItemView::ShowPrice() {
    const StoreCost cost = _info->Cost();
    priceIcon->sprite = cost.Icon();
    priceIcon->Owner().SetActive(priceIcon->sprite != nullptr);

    const bool waiting = cost.costType == CostType::IAP && !AppInterface::IAPManager->IsInitialized();
    loadingSpinner->SetActive(waiting);
    priceText->Owner().SetActive(!waiting);
    // A card that is sold out or too dear stays pressable here; ButtonPressed ignores the first
    // and redirects on the second.
    buyButton->interactable = !waiting && HasSpace();
    if (!waiting) {
        priceText->SetText(cost.ToString());
        priceText->SetStyle(cost.CanAfford() ? _normalTextMaterial : insufficientMoneyMaterial);
    } else if (Owner().IsActiveInHierarchy() && !_waitForStore) {
        // The handle keeps repeated redraws from starting more waits. The callback redraws the
        // whole card, which puts the price back in place of the spinner once the store is
        // initialized.
        _waitForStore = StartRoutine(WhenStoreHasStarted([this] { UpdateUI(); }));
    }
}

bool MarketItemView::HasSpace() const {
    const BaseItemScript* item = Item()->ItemPrefab();
    const bool goesToPantry = item && (item->GetComponent<Decoration>() || item->GetComponent<Storable>());
    // An item that is neither a decoration nor storable, or that has no limit, leaves `limit`
    // null, which counts as room.
    const ItemStorageCategoryLimit* limit = goesToPantry ? StoredItemManager::LimitOf(item) : nullptr;
    return !limit || AppInterface::StoredItemManager->GetEmptySpaceForCategory(*limit) > 0;
}

void MarketItemView::ButtonPressed() {
    if (_info->amountRemaining == 0)
        return;
    const StoreCost cost = _info->Cost();
    if (!cost.CanAfford()) {
        RedirectOutOfCurrency.Raise(*Item());
    } else if (cost.costType == CostType::AdVideo) {
        if (_adAction)
            _adAction(*Item());
    } else if (cost.costType == CostType::IAP) {
        if (_iapAction)
            _iapAction(cost.SKUCost());
    } else {
        // The purchase runs before the event, so listeners that redraw on it see the lowered
        // stock. The video and store branches raise nothing, because they merely start something
        // that grants the goods later.
        AppInterface::MarketManager->PurchaseItem(*_info, buyButton->Owner().Position(), /*fromUI=*/true);
        ItemPurchased.Raise(*Item());
    }
}
