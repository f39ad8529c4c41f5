/*
 * Fills the offer window from one value pack and its start time, and sells the pack through the
 * store. Populate stores both and draws everything in one pass; if the price cannot be shown yet,
 * the whole pass runs again once the store has started. Buying hands the pack's SKU to the
 * inherited purchase flow, which comes back through DidCompleteIAP to close the window. Closing by
 * hand depends on whether the offer has run out.
 */
#include "game/economy/packs/ValuePackWindow.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/showcase/ItemShowcaseNode.h"
#include "game/economy/packs/ValuePackPresentation.h"
#include "game/economy/purchases/PriceTag.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/util/StringUtils.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/menus/UIManager.h"
#include "game/menus/dialogs/QuestionWindow.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(ValuePackWindow)
    .Field("titleText", &ValuePackWindow::titleText, FieldFlags::Required)
    .Field("descriptionText", &ValuePackWindow::descriptionText, FieldFlags::Required)
    .Field("timeRemainingText", &ValuePackWindow::timeRemainingText, FieldFlags::Required)
    .Field("fakeCostText", &ValuePackWindow::fakeCostText, FieldFlags::Required)
    .Field("realCostText", &ValuePackWindow::realCostText, FieldFlags::Required)
    .Field("discountText", &ValuePackWindow::discountText, FieldFlags::Required)
    .Field("infoText", &ValuePackWindow::infoText, FieldFlags::Required)
    .Field("buyButton", &ValuePackWindow::buyButton, FieldFlags::Required)
    .Field("showcaseNode", &ValuePackWindow::showcaseNode, FieldFlags::Required)
    .Field("itemViewParent", &ValuePackWindow::itemViewParent, FieldFlags::Required)
    .Field("itemViewPrefab", &ValuePackWindow::itemViewPrefab, FieldFlags::Required)
    .Field("goldIcon", &ValuePackWindow::goldIcon)
    .Field("gemsIcon", &ValuePackWindow::gemsIcon)
    .Field("energyIcon", &ValuePackWindow::energyIcon)
    .Field("loadingSpinner", &ValuePackWindow::loadingSpinner, FieldFlags::Required)
    .Field("infoPopup", &ValuePackWindow::infoPopup, FieldFlags::Required)
    .Field("infoButton", &ValuePackWindow::infoButton, FieldFlags::Required)
    .Field("dismissInfoButton", &ValuePackWindow::dismissInfoButton, FieldFlags::Required)
    .Field("questionWindow", &ValuePackWindow::questionWindow, FieldFlags::Required)
    .Method("CloseButtonPressed", &ValuePackWindow::CloseButtonPressed);

// The end is the start plus the pack's duration. A one-hour offer begun at 10:00 has 15 minutes
// left at 10:45; from 11:00 on, nothing is left and the fixed text is returned instead of a zero
// or negative time.
std::string ValuePackWindow::GetTimeRemainingString(const ValuePackPresentation& pack, DateTime offerStart) {
    const TimeSpan left = offerStart + pack.OfferDuration() - GameTime::Now();
    return left > TimeSpan() ? StringUtils::ToHMSString(left) : "Last chance!";
}

void ValuePackWindow::OnStart() {
    infoButton->onClick.Subscribe(this, &ValuePackWindow::ShowInfoPopup);
    dismissInfoButton->onClick.Subscribe(this, &ValuePackWindow::HideInfoPopup);
    buyButton->onClick.Subscribe(this, &ValuePackWindow::BuyButtonPressed);
}

// The pack and start time must be stored before the update, which reads both from the fields, as
// do the later close and buy handlers.
void ValuePackWindow::Populate(ValuePackPresentation& pack, DateTime offerStart) {
    _valuePack = pack;
    _offerTime = offerStart;
    UpdateUI();
}

// Needs a pack to have been set. It may run more than once for the same offer, so each step
// replaces what an earlier pass left. The remaining time is written once per pass and does not
// count down in between.
void ValuePackWindow::UpdateUI() {
    const ValuePackPresentation& offer = *_valuePack;
    titleText->SetText(offer.displayName);
    descriptionText->SetText(offer.description);
    timeRemainingText->SetText(GetTimeRemainingString(offer, _offerTime));
    infoText->SetText(offer.infoText);
    infoButton->Owner().SetActive(!offer.infoText.empty());
    showcaseNode->SetShownItem(offer.presenterItem);
    discountText->SetText(offer.discount);
    PopulateContents(*offer.pack);
    // A false result means the price could not be shown yet. The retry repeats the full update,
    // not just the price, so the time left is brought up to date too.
    if (!PriceTag{*fakeCostText, *realCostText, *loadingSpinner, *buyButton}.Show(*offer.pack, offer.discountPercent))
        StartRoutine(WhenStoreHasStarted([this] { UpdateUI(); }));
}

void ValuePackWindow::PopulateContents(const PurchasablePack& pack) {
    // Slots from an earlier pass must go first, or the repeat after the store starts would list
    // the contents twice.
    TransformUtil::DestroyChildren(*itemViewParent);
    const std::pair<Sprite*, int> currencies[] = {
        {gemsIcon, pack.gemsAmount}, {goldIcon, pack.goldAmount}, {energyIcon, pack.energyAmount}};
    for (const auto& [icon, amount] : currencies) {
        // A currency the pack does not contain gets no slot. The order in the array, gems, gold,
        // energy, is the order in which the slots are made, ahead of the items.
        if (amount > 0)
            Instantiate(itemViewPrefab, itemViewParent)->PopulateCurrency(icon, amount);
    }
    // Items and amounts are parallel lists, paired by index. The shorter one sets the count, so
    // three items with two amounts give two slots and no read past the end.
    for (std::size_t i = 0; i < std::min(pack.items.size(), pack.itemAmounts.size()); ++i)
        Instantiate(itemViewPrefab, itemViewParent)->Populate(pack.items[i], pack.itemAmounts[i], {.showQtyOne = true});
}

void ValuePackWindow::CloseButtonPressed() {
    // Once the offer is over, this window stays open behind the question, and CloseMenu is handed
    // over as the answer's callback. While the offer still runs, the window closes at once with a
    // tap sound.
    if (GameTime::Now() > _offerTime + _valuePack->OfferDuration())
        return AppInterface::UIManager->CreateAndAddMenu(questionWindow)
            ->Populate(Weak(this, &ValuePackWindow::CloseMenu), {});
    SoundManager::Play(&SoundManager::MenuTap);
    CloseMenu();
}

void ValuePackWindow::BuyButtonPressed() {
    InitiateIAP(_valuePack->pack->cost.SKUCost());
}

// The inherited handling of the purchase runs first, and the window closes only after it.
void ValuePackWindow::DidCompleteIAP(const StoreProduct& product) {
    IAPWindow::DidCompleteIAP(product);
    CloseMenu();
}
