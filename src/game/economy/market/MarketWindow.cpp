/*
 * Builds the shop's cards, one category of offers per tab, and handles what their buttons ask for.
 * Showing the window or earning a video reward rebuilds the cards, while purchases and wallet
 * changes merely redraw the existing ones. Card events come back here to remove pointers or switch
 * to a currency's tab, and `ItemPurchased` passes currency purchases on to listeners. `_views`
 * records the cards with their tabs, so a pointer can be placed without asking the market again.
 */
#include "game/economy/market/MarketWindow.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/ads/AdRewardReceivedPopup.h"
#include "game/economy/ads/TarniaRewardedAds.h"
#include "game/economy/market/MarketCategory.h"
#include "game/economy/market/MarketItemView.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/StringUtils.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/menus/widgets/NumberReadoutScript.h"
#include "game/menus/widgets/TabbedView.h"
#include "game/menus/widgets/UIPointer.h"

DESCRIBE(MarketWindow)
    .Field("itemCategories", &MarketWindow::itemCategories)
    .Field("itemCategoryParents", &MarketWindow::itemCategoryParents)
    .Field("itemViewPrefab", &MarketWindow::itemViewPrefab, FieldFlags::Required)
    .Field("itemAdViewPrefab", &MarketWindow::itemAdViewPrefab, FieldFlags::Required)
    .Field("tabbedView", &MarketWindow::tabbedView, FieldFlags::Required)
    .Field("goldReadout", &MarketWindow::goldReadout, FieldFlags::Required)
    .Field("gemsReadout", &MarketWindow::gemsReadout, FieldFlags::Required)
    .Field("timerText", &MarketWindow::timerText, FieldFlags::Required)
    .Method("OnClickCloseButton", &MarketWindow::OnClickCloseButton)
    .Method("OnClickTabButton", &MarketWindow::OnClickTabButton);

DESCRIBE(HighlightShopItem)
    .Field("itemToHighlight", &HighlightShopItem::itemToHighlight)
    .Field("packToHighlight", &HighlightShopItem::packToHighlight)
    .Method("Activate", &HighlightShopItem::Activate)
    .Method("Deactivate", &HighlightShopItem::Deactivate);

GameStatic<Event<MarketCategoryItem&>> MarketWindow::ItemPurchased;

namespace {

constexpr auto VideoPlacement = TarniaRewardedAds::PlacementType::PlacementEnergy;

} // namespace

void MarketWindow::OnStart() {
    goldReadout->hasMaxValue = gemsReadout->hasMaxValue = false;
    goldReadout->SetValueDirectly(AppInterface::CurrencyManager->GoldAmount());
    gemsReadout->SetValueDirectly(AppInterface::CurrencyManager->GemsAmount());
}

void MarketWindow::OnUpdate() {
    const CurrencyManager& wallet = *AppInterface::CurrencyManager;
    // What was bought lands a moment later, and may bring other prices within reach.
    if (goldReadout->value != wallet.GoldAmount() || gemsReadout->value != wallet.GemsAmount())
        UpdateCards();
    // The readouts double as the record of the last amounts seen, so they are assigned after the
    // comparison. If gold goes from 40 to 90, the cards are redrawn in that update; assigned
    // earlier, the change would go unnoticed.
    goldReadout->value = wallet.GoldAmount();
    gemsReadout->value = wallet.GemsAmount();
    timerText->SetText(StringUtils::ToHMSString(AppInterface::MarketManager->TimeUntilRefresh()));
}

void MarketWindow::SetMenuToBeVisible(bool visible) {
    IAPWindow::SetMenuToBeVisible(visible);
    if (visible)
        PopulateItems();
}

void MarketWindow::DidCompleteIAP(const StoreProduct& product) {
    IAPWindow::DidCompleteIAP(product);
    UpdateCards();
}

void MarketWindow::PopulateItems() {
    // Both refer to objects that are about to be destroyed, so they are emptied first.
    _views.clear();
    _pointers.Clear();
    // Category and parent are paired by position, and the same number later goes to SetCurrentTab,
    // so all three orders must agree. With 3 categories and 2 parents, the third category gets no
    // cards.
    for (int tab = 0; tab < std::min(CountOf(itemCategories), CountOf(itemCategoryParents)); ++tab) {
        TransformUtil::DestroyChildren(*itemCategoryParents[tab]);
        for (const auto& offer : AppInterface::MarketManager->GetAvailableItems(itemCategories[tab]))
            AddCard(offer, tab);
    }
}

void MarketWindow::AddCard(const std::shared_ptr<AvailableItemInfo>& offer, int tab) {
    const bool forVideo = offer->Cost().costType == CostType::AdVideo;
    if (forVideo && !TarniaRewardedAds::IsRewardedVideoPlacementAvailable(VideoPlacement))
        return;
    MarketItemView& view = *Instantiate(forVideo ? itemAdViewPrefab : itemViewPrefab, itemCategoryParents[tab]);
    view.Owner().SetName(offer->Item->pack->Name());
    view.Populate(offer, Weak(this, &MarketWindow::InitiateIAP), Weak(this, &MarketWindow::InitiateEnergyAdWatch));
    view.ItemPurchased.Subscribe(this, &MarketWindow::ItemView_ItemPurchased);
    // Captures the offer because the entry that the event passes does not tell whether its gold
    // price was turned into gems.
    view.RedirectOutOfCurrency.Subscribe(this, [this, offer] { ItemView_OutOfCurrency(*offer); });
    _views.push_back({view, tab});
}

void MarketWindow::UpdateCards() {
    for (const Card& card : _views)
        card.view->UpdateUI();
}

void MarketWindow::ItemView_ItemPurchased(MarketCategoryItem& entry) {
    SoundManager::Play(&SoundManager::Collect);
    if (const Ref<UIPointer> pointer = _pointers.GetOr(&entry))
        Destroy(pointer->Owner());
    // Removed after the lookup above, which needs the map entry. The redraw follows so that the
    // other cards reflect the money just spent.
    _pointers.Remove(&entry);
    UpdateCards();
    ItemPurchased.Raise(entry);
}

void MarketWindow::ItemView_OutOfCurrency(const AvailableItemInfo& offer) {
    // A store or video price has no tab to lead to, so the current one stays.
    if (offer.Cost().costType == CostType::Gems)
        tabbedView->SetCurrentTab(GemsTab);
    else if (offer.Cost().costType == CostType::Gold)
        tabbedView->SetCurrentTab(GoldTab);
}

void MarketWindow::InitiateEnergyAdWatch(MarketCategoryItem& entry) {
    // The reward event brings just a placement, so the entry to award is remembered here.
    _adRewardItem = &entry;
    // An earlier video may have left its subscription in place, and a second one could grant two
    // rewards for one event.
    TarniaRewardedAds::RewardedVideoAdRewarded.Unsubscribe(this);
    TarniaRewardedAds::RewardedVideoAdRewarded.Subscribe(this, &MarketWindow::RewardedVideoAdRewardedEvent);
    TarniaRewardedAds::ShowRewardedVideo(VideoPlacement);
}

void MarketWindow::RewardedVideoAdRewardedEvent(const std::string& placement) {
    TarniaRewardedAds::RewardedVideoAdRewarded.Unsubscribe(this);
    // The rebuild destroys the cards, but `_adRewardItem` points at the category's entry, which
    // outlives them.
    PopulateItems();
    AdRewardReceivedPopup::Award(*_adRewardItem, placement);
}

SceneObject* MarketWindow::ShowPointerToItem(const BaseItemScript& item) {
    // Compares addresses, so the caller must pass the very prefab that the pack holds.
    return ShowPointer([&](const MarketCategoryItem& entry) { return entry.ItemPrefab() == &item; });
}

SceneObject* MarketWindow::ShowPointerToItem(const PurchasablePack& pack) {
    return ShowPointer([&](const MarketCategoryItem& entry) { return entry.pack == &pack; });
}

SceneObject* MarketWindow::ShowPointer(FunctionRef<bool(const MarketCategoryItem&)> matches) {
    for (const Card& card : _views) {
        if (!matches(*card.view->Item()))
            continue;
        tabbedView->SetCurrentTab(card.tab);
        Ref<UIPointer>& pointer = _pointers[card.view->Item()];
        // A live pointer is left alone and the search goes on to another matching card; a doomed
        // one counts as gone. The tab has been switched by now, so a null result can mean that the
        // item is already pointed at, as well as that no card sells it.
        if (pointer && !pointer->Owner().IsDoomed())
            continue;
        // Assigned through the reference, which also stores it in `_pointers`, where
        // ItemView_ItemPurchased finds it.
        pointer = Instantiate(AppInterface::UIManager->uiPointerPrefab, card.view->buyButton->Owner());
        return &pointer->Owner();
    }
    return nullptr;
}

void MarketWindow::OnClickCloseButton() {
    SoundManager::Play(&SoundManager::MenuTap);
    CloseMenu();
}

void MarketWindow::OnClickTabButton() {
    SoundManager::Play(&SoundManager::MenuTapSmall);
}

// An open shop is reused. The item takes precedence when both targets are set, and with neither
// the shop merely opens. The arrow is kept so that Deactivate can destroy it.
void HighlightShopItem::Activate() {
    MarketWindow* window = AppInterface::UIManager->GetMenuOfType<MarketWindow>();
    if (!window)
        window = AppInterface::UIManager->ShowShopWindow();
    if (itemToHighlight)
        _arrow = window->ShowPointerToItem(*itemToHighlight);
    else if (packToHighlight)
        _arrow = window->ShowPointerToItem(*packToHighlight);
}

void HighlightShopItem::Deactivate() {
    Destroy(_arrow);
}
