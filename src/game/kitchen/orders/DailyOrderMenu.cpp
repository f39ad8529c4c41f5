/*
 * Shows the daily order board's current deal as rows and carries out the trade when the player
 * hands an order in. Opening the menu finds the board on the tapped item and builds one row per
 * order; a new deal rebuilds them. A row takes the items and pays, then raises OrderCompleted, and
 * the menu has the board mark the order done and place any bonus before the icons fly. Rows and
 * board share the same DailyOrder objects, so a completion made through the board is seen by the
 * row at once.
 */
#include "game/kitchen/orders/DailyOrderMenu.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/orders/DailyOrderScript.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/pantry/StoredItemQuantityView.h"
#include "game/menus/UIManager.h"
#include "game/menus/widgets/ProgressPanelScript.h"

DESCRIBE(DailyOrderRecipe)
    .Field("itemQuantityView", &DailyOrderRecipe::itemQuantityView, FieldFlags::Required)
    .Field("rewardPanel", &DailyOrderRecipe::rewardPanel, FieldFlags::Required)
    .Field("rewardGoldLabel", &DailyOrderRecipe::rewardGoldLabel, FieldFlags::Required)
    .Field("rewardExpLabel", &DailyOrderRecipe::rewardExpLabel, FieldFlags::Required)
    .Field("tradeButton", &DailyOrderRecipe::tradeButton, FieldFlags::Required)
    .Field("completePanel", &DailyOrderRecipe::completePanel, FieldFlags::Required)
    .Field("tradeBtnBg", &DailyOrderRecipe::tradeBtnBg, FieldFlags::Required)
    .Field("tradeBtnText", &DailyOrderRecipe::tradeBtnText, FieldFlags::Required)
    .Field("disabledBtnBg", &DailyOrderRecipe::disabledBtnBg)
    .Field("defaultBtnBg", &DailyOrderRecipe::defaultBtnBg)
    .Field("disabledTextMat", &DailyOrderRecipe::disabledTextMat)
    .Field("defaultTextMat", &DailyOrderRecipe::defaultTextMat)
    .Method("TryCompleteOrder", &DailyOrderRecipe::TryCompleteOrder);

DESCRIBE(DailyOrderMenu)
    .Field("orderPrefab", &DailyOrderMenu::orderPrefab, FieldFlags::Required)
    .Field("timeLeftLabel", &DailyOrderMenu::timeLeftLabel, FieldFlags::Required)
    .Field("bonusRewardImage", &DailyOrderMenu::bonusRewardImage, FieldFlags::Required)
    .Field("orderPanel", &DailyOrderMenu::orderPanel, FieldFlags::Required)
    .Field("progressPanel", &DailyOrderMenu::progressPanel, FieldFlags::Required);

namespace {

constexpr float IconScale = 3;

} // namespace

// The order must not be null. It and the item looked up from its id are stored first, because the
// reward totals and HasEnough read both.
void DailyOrderRecipe::UpdateWithOrder(std::shared_ptr<DailyOrder> newOrder) {
    _order = std::move(newOrder);
    _requiredItem = ItemFactory::GetPrefabBaseItem(_order->itemUniqueId);
    // The needed amount comes from the order, so it is handed to the view before the view is
    // filled.
    itemQuantityView->shouldOverrideNeededQuantity = true;
    itemQuantityView->neededQuantityOverride = _order->requiredQuantity;
    itemQuantityView->PopulateFromStorage(*_requiredItem, /*expandDummies=*/true, /*showQtyOne=*/true);
    rewardGoldLabel->SetText(Format("+{0}", TotalGoldReward()));
    rewardExpLabel->SetText(Format("+{0}", TotalExpReward()));
    // This only sets the look. A press on the greyed button still reaches TryCompleteOrder, which
    // checks the stock itself and shows the alert.
    tradeBtnBg->sprite = HasEnough() ? defaultBtnBg : disabledBtnBg;
    tradeBtnText->SetStyle(HasEnough() ? defaultTextMat : disabledTextMat);
    UpdateCompletedUI(_order->isComplete);
}

// The item's reward is per unit: an item worth 25 gold in an order for 4 pays 100.
int DailyOrderRecipe::TotalGoldReward() const {
    return _requiredItem->dailyOrderGoldReward * _order->requiredQuantity;
}

int DailyOrderRecipe::TotalExpReward() const {
    return _requiredItem->dailyOrderExpReward * _order->requiredQuantity;
}

// Holding exactly the required quantity is enough.
bool DailyOrderRecipe::HasEnough() const {
    return _requiredItem->StoredQuantity() >= _order->requiredQuantity;
}

void DailyOrderRecipe::UpdateCompletedUI(bool isCompleted) {
    for (SceneObject* open : {&itemQuantityView->Owner(), rewardPanel.Get(), &tradeButton->Owner()})
        open->SetActive(!isCompleted);
    completePanel->SetActive(isCompleted);
}

void DailyOrderRecipe::TryCompleteOrder() {
    // The row never sets this flag itself. The menu's OrderCompleted handler sets it through the
    // shared order, and from then on a further press ends here instead of taking the items and
    // paying again.
    if (_order->isComplete)
        return;
    UIManager& windows = *AppInterface::UIManager;
    if (!HasEnough())
        return windows.SpawnFadingAlertLabel("Collect more " + _requiredItem->displayName + "!");

    // Items leave the pantry only after the stock check has passed, and before any reward is sent
    // out.
    AppInterface::StoredItemManager->RemoveItemID(_requiredItem->uniqueId, _order->requiredQuantity);
    if (TotalGoldReward() > 0)
        windows.SpawnCoinDoobers(rewardGoldLabel->Owner().Position(), 0, TotalGoldReward(), /*fromUI=*/true);
    if (TotalExpReward() > 0)
        windows.SpawnExpDoobers(rewardExpLabel->Owner().Position(), 0, TotalExpReward(), /*fromUI=*/true);
    // Raised while the row still shows its item, since the handler starts a flight from that
    // icon's position; the panels are switched afterwards.
    OrderCompleted.Raise(*this, *_order);
    UpdateCompletedUI(true);
}

// The item must carry a DailyOrderScript. The board is stored before UpdateUI, which reads
// everything from it.
void DailyOrderMenu::OpenWithItem(BaseItemScript& item) {
    ItemTapMenu::OpenWithItem(item);
    _board = item.RequireComponent<DailyOrderScript>();
    _board->OrdersRefreshed.Subscribe(this, &DailyOrderMenu::UpdateUI);
    UpdateUI();
}

void DailyOrderMenu::UpdateUI() {
    bonusRewardImage->sprite = _board->rewardItem->Icon();
    progressPanel->SetMaxValue(static_cast<float>(_board->CurrentOrders().size()));
    progressPanel->SetValue(static_cast<float>(_board->CompletedOrderCount()));
    // Old rows go before new ones are made under the same parent, or the new ones would be
    // destroyed with them. Each fresh row then gets its own subscription.
    TransformUtil::DestroyChildren(*orderPanel);
    for (const std::shared_ptr<DailyOrder>& order : _board->CurrentOrders()) {
        DailyOrderRecipe& row = *Instantiate(orderPrefab, orderPanel);
        row.UpdateWithOrder(order);
        row.OrderCompleted.Subscribe(this, &DailyOrderMenu::DailyOrderRecipe_OrderCompleted);
    }
}

void DailyOrderMenu::OnUpdate() {
    if (!_board)
        return;
    const TimeSpan left = _board->NextResetUTC() - GameTime::Now();
    // Total hours are cut to a whole number and not wrapped at a day: 26 hours, 5 minutes and 40
    // seconds left reads "26h 5m".
    timeLeftLabel->SetText(Format("{0}h {1}m", static_cast<int>(left.TotalHours()), left.Minutes()));
}

void DailyOrderMenu::DailyOrderRecipe_OrderCompleted(DailyOrderRecipe& row, DailyOrder& order) {
    // The order is marked first so that the count below includes it: with six orders, the sixth
    // completion gives 6 == 6 and asks for the bonus. State is settled here, before any animation,
    // so the outcome does not hang on a flight finishing.
    _board->CompleteOrder(order);
    const Ref<BaseItemScript> bonus =
        _board->CompletedOrderCount() == CountOf(_board->CurrentOrders()) ? _board->SpawnReward() : nullptr;
    const Image& icon = *row.itemQuantityView->image;
    AppInterface::UIManager->SpawnDoober(icon.Owner().Position(), &progressPanel->Owner(), 0, IconScale,
                                         Weak(this, [this, bonus] { FinalizeCompleteOrder(bonus); }), icon.sprite,
                                         /*fromUI=*/true);
}

void DailyOrderMenu::FinalizeCompleteOrder(const Ref<BaseItemScript>& bonus) {
    // The value is read from the board rather than raised by one, so two orders completed in quick
    // succession still end on the right count whichever icon lands first.
    progressPanel->SetValue(static_cast<float>(_board->CompletedOrderCount()));
    // Null when orders remain open, or when SpawnReward had no placed item to return.
    if (!bonus)
        return;
    BaseItemRendererScript* view = bonus->Renderer();
    // The bonus already stands on the board, so it is hidden until its flying icon arrives. The
    // callback that shows it again is tied to the item's renderer, not to this menu, so it does
    // not depend on the window staying open.
    view->SetVisible(false);
    AppInterface::UIManager->SpawnDoober(bonusRewardImage->Owner().Position(), &bonus->Owner(), 0, IconScale,
                                         Weak(view, [view] { view->SetVisible(true); }), bonus->Icon(), /*fromUI=*/true,
                                         /*toUI=*/false);
}
