/*
 * Takes one customer or trader from its appearance to its departure: it asks for an item, is
 * served from the pantry, and pays out over a timed sequence. A tap runs from DidTapItemUi through
 * Serve to Completed, which works out the payout, hands its items to DropRewards and starts
 * RewardSequence to reveal the items, pay and, after the last trade, leave. The payout is shared
 * with Settle, which hands over at once what a sequence still owes when the customer or its level
 * goes away, and the payout itself remembers which parts are done. The wish and the rewards live
 * twice, as references in the fields and as ids in the saved record, so the setters change both.
 */
#include "game/kitchen/customers/NPCTrader.h"

#include "core/containers/Ranges.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "game/board/behaviours/Decoration.h"
#include "game/board/behaviours/DesignWindow.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/wallet/Reward.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/QueuedNotification.h"
#include "game/foundation/util/Common.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/menus/UIManager.h"
#include "game/menus/overlays/InteractionCostUI.h"
#include "game/menus/overlays/UIScript.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/celebration/FancyItemReward.h"
#include "game/progression/stats/MutableValueStat.h"
#include "game/progression/stats/PlayerStatsManager.h"

DESCRIBE_SAVED(NPCTraderState)
    .Field("desiredItemID", &NPCTraderState::desiredItemID)
    .Field("rewardItemIDs", &NPCTraderState::rewardItemIDs)
    .Field("tradesMade", &NPCTraderState::tradesMade)
    .Field("hasBeenModified", &NPCTraderState::hasBeenModified)
    .Field("notification", &NPCTraderState::notification)
    .Field("guaranteeRareReward", &NPCTraderState::guaranteeRareReward);

DESCRIBE(NPCTrader)
    .Field("desiredItem", &NPCTrader::desiredItem, FieldFlags::Required)
    .Field("desiredItemCount", &NPCTrader::desiredItemCount)
    .Field("rewardItems", &NPCTrader::rewardItems)
    .Field("showThoughtBubbleOnStart", &NPCTrader::showThoughtBubbleOnStart)
    .Field("expOnTrade", &NPCTrader::expOnTrade)
    .Field("maxTrades", &NPCTrader::maxTrades)
    .Field("isCustomer", &NPCTrader::isCustomer)
    .Field("rewardContainerPrefab", &NPCTrader::rewardContainerPrefab)
    .Field("fancyRewardUI", &NPCTrader::fancyRewardUI)
    .Field("portraitIcon", &NPCTrader::portraitIcon)
    .Field("playReadyToEatAnimation", &NPCTrader::playReadyToEatAnimation)
    .Field("playEatingAnimation", &NPCTrader::playEatingAnimation)
    .Field("eatingTime", &NPCTrader::eatingTime)
    .Field("eatVFX", &NPCTrader::eatVFX)
    .Field("playTipAnimation", &NPCTrader::playTipAnimation)
    .Field("preTipTime", &NPCTrader::preTipTime)
    .Field("postTipTime", &NPCTrader::postTipTime)
    .Field("playExitAnimation", &NPCTrader::playExitAnimation)
    .Field("moveToDoorExit", &NPCTrader::moveToDoorExit)
    .Field("doorExitPoint", &NPCTrader::doorExitPoint)
    .Field("exitTime", &NPCTrader::exitTime)
    .Property("Customers", &NPCTrader::Customers)
    .Property("TradesMade", &NPCTrader::TradesMade)
    .Method("ShowThoughtBubble", &NPCTrader::ShowThoughtBubble);

GameStatic<std::vector<Ref<NPCTrader>>> NPCTrader::Customers;
GameStatic<Event<NPCTrader&>> NPCTrader::Spawned;
GameStatic<Event<NPCTrader&>> NPCTrader::Despawned;
GameStatic<Event<NPCTrader&>> NPCTrader::TradeMade;

namespace {

constexpr const char* AnalyticsSource = "NPCTrader";
constexpr float ExperienceDelay = 0.88f;
constexpr float RewardIconScale = 4;

// Empty references are skipped, so the result can be shorter than the list and its positions need
// not match.
std::vector<int> IdsOf(const NPCTrader::Items& items) {
    std::vector<int> ids;
    for (const Ref<BaseItemScript>& item : items) {
        if (item)
            ids.push_back(item->uniqueId);
    }
    return ids;
}

} // namespace

/// What one trade pays. Each part is handed over once, by its sequence or ahead of it.
struct NPCTrader::Payout {
    // The release is taken out before it is called, so a second call, even one made while the
    // first still runs, finds nothing to hand over.
    void ReleaseItems(Vector3 from) {
        if (const Release release = std::exchange(items, {}))
            release(from);
    }

    Reward reward;
    bool rolledRare = false;
    // Empty when there is nothing to show or it has been released already.
    Release items;
    bool paid = false;
};

void NPCTrader::LoadDefaultState() {
    WithRecord::LoadDefaultState();
    // The template's wish and rewards go into the record, so a customer saved before its first
    // change loads with the same ones. This reads the desired item without a check, so the
    // template has to name one.
    InternalState().desiredItemID = desiredItem->uniqueId;
    InternalState().rewardItemIDs = IdsOf(rewardItems);
}

// An item that the game no longer has leaves the template's wish in place, and drops out of the rewards.
void NPCTrader::LoadState(const Value& loadedState) {
    WithRecord::LoadState(loadedState);
    if (BaseItemScript* item = ItemFactory::GetPrefabBaseItem(InternalState().desiredItemID))
        desiredItem = item;
    // The template's rewards must not add to the saved ones. If nothing is left here, the dish's
    // recipe sets the pay. Ids that find no item stay in the record until SetRewardItems writes a
    // new list.
    rewardItems.clear();
    for (const int id : InternalState().rewardItemIDs) {
        if (BaseItemScript* item = ItemFactory::GetPrefabBaseItem(id))
            rewardItems.emplace_back(item);
    }
}

void NPCTrader::SetDesiredItem(BaseItemScript& item) {
    // Compares ids rather than references, so asking for the same item again causes no save.
    if (item.uniqueId == desiredItem->uniqueId)
        return;
    desiredItem = item;
    InternalState().desiredItemID = item.uniqueId;
    NotifyStateChanged();
}

void NPCTrader::SetRewardItems(Items items) {
    // The order counts too: the same items in another order are a change.
    if (items == rewardItems)
        return;
    rewardItems = std::move(items);
    InternalState().rewardItemIDs = IdsOf(rewardItems);
    NotifyStateChanged();
}

void NPCTrader::SetGuaranteeRareReward(bool guarantee) {
    // The new value is stored first and the old one compared with it, so only a real change is
    // announced.
    if (std::exchange(InternalState().guaranteeRareReward, guarantee) != guarantee)
        NotifyStateChanged();
}

void NPCTrader::SetHasBeenModified(bool modified) {
    InternalState().hasBeenModified = modified;
    NotifyStateChanged();
}

Recipe* NPCTrader::DesiredRecipe() const {
    return AppInterface::OrderStatusManager->RecipesToMakeItems.GetOr(desiredItem->uniqueId);
}

void NPCTrader::OnCreated() {
    _animator = GetComponentInChildren<Animator>();
}

void NPCTrader::OnStart() {
    // Without a level there is no ground or world to work with, so the component switches itself
    // off before it announces itself or subscribes.
    if (!BaseItem()->Level())
        return SetEnabled(false);
    // Adds to the flag rather than setting it, so a bubble requested before the start isn't lost.
    _thoughtBubbleDue |= showThoughtBubbleOnStart;
    Spawned.Raise(*this);
    // Serve saves the trade count before the payout has played, so a game closed in between can
    // load a customer with one trade made of one allowed. It has nothing left to do and is removed
    // without the effect.
    if (TradesMade() >= maxTrades)
        return BaseItem()->DestroySelf(/*isPermanent=*/true, /*shouldPlayVFX=*/false);

    // At each of these moments the sequence may be cut short or come too late, so what it still
    // owes is handed over right then.
    BaseItem()->Destroying.Subscribe(this, &NPCTrader::Settle);
    BaseItem()->Level()->Exited.Subscribe(this, &NPCTrader::Settle);
    AppInterface::UIManager->LandingAllDoobers.Subscribe(this, &NPCTrader::Settle);
}

void NPCTrader::OnDestroyed() {
    Despawned.Raise(*this);
    RemoveFirst(Customers, this);
}

void NPCTrader::WalkIn(Vector2Int from, float seconds) {
    // Has to happen before OnStart, which reads this flag; otherwise the customer would ask while
    // still walking.
    showThoughtBubbleOnStart = false;
    CallAfter(seconds, [this] { ShowThoughtBubble(); });
    // Only the view moves. The item itself already stands on its target cell, which is the cell
    // that OnUpdate and Ask use.
    BaseItem()->Renderer()->LerpViewFromPointOverTime(GridUtil::ToCenter(from), seconds, /*faceDirection=*/true);
}

void NPCTrader::OnUpdate() {
    // The request stays due, and is tried again on each update, until the cell becomes
    // interactable.
    if (_thoughtBubbleDue && BaseItem()->Level()->Ground()->IsPositionInteractable(BaseItem()->GetGridPoint()))
        Ask();

    const bool canServe = desiredItem->StoredQuantity() >= desiredItemCount;
    // The trade count is checked as well, or a customer eating its last dish would go on waving
    // while the pantry holds more.
    if (playReadyToEatAnimation && _animator)
        _animator->SetBool("Wave", canServe && TradesMade() < maxTrades);
    if (InteractionCostUI* overlay = BaseItem()->UI()->CostUIInstance) {
        overlay->Owner().SetActive(!DesignWindow::IsDesignMode);
        overlay->SetActionText(ActionText(canServe));
    }
}

void NPCTrader::Ask() {
    const BaseItemScript& item = *BaseItem();
    // One request asks once. ShowThoughtBubble can make another later, which is why the list is
    // checked before the customer is added to it.
    _thoughtBubbleDue = false;
    item.UI()->ShowItemCostUI(*desiredItem, desiredItemCount);
    if (!Contains(Customers, this))
        Customers.emplace_back(this);

    QueuedNotification notification;
    notification.text = isCustomer ? desiredItem->displayName + " is ready to serve!"
                                   : "Trade available! Talk to " + item.displayName + ".";
    notification.requiredItemId = desiredItem->uniqueId;
    notification.requiredItemCount = desiredItemCount;
    notification.targetLevel = item.Level()->unlockId;
    notification.targetItemInstance = item.instanceID;
    notification.targetItemPrefab = item.uniqueId;
    InternalState().notification.Schedule(std::move(notification));
    // The scheduled notification is part of the saved record, so it has to be saved for Serve to
    // be able to clear it after a reload.
    NotifyStateChanged();
}

const char* NPCTrader::ActionText(bool canServe) const {
    // The first match wins. An item without a recipe reads "Trade" whatever the stock, and enough
    // stock reads "Serve" even if another portion is still cooking.
    const Recipe* recipe = DesiredRecipe();
    if (!recipe)
        return "Trade";
    if (canServe)
        return "Serve";
    const OrderStatus status = AppInterface::OrderStatusManager->GetOrderStatus(*this).status;
    if (IsAnyOf(status, OrderStatus::Cooking | OrderStatus::CookingMissingIngredient))
        return "Cooking";
    if (status == OrderStatus::FinishedCooking)
        return "Ready";
    return recipe->IsUnlocked() ? "Make" : "Unlock";
}

void NPCTrader::DidTapItemUi() {
    BaseItem()->Level()->World()->SetSelectedItem(BaseItem());
    // Without the cost display the customer isn't asking at the moment, and after its last trade
    // it may still stand here eating. In both cases the tap only selects it.
    if (!BaseItem()->UI()->CostUIInstance || TradesMade() >= maxTrades)
        return;
    if (desiredItem->StoredQuantity() < desiredItemCount)
        Guide();
    else
        Serve();
}

void NPCTrader::Guide() {
    const OrderStatusInfo status = AppInterface::OrderStatusManager->GetOrderStatus(*this);
    const bool isPending = DesiredRecipe() && DesiredRecipe()->IsPending();
    // With no recipe pending and no appliance holding the order, which a negative instance stands
    // for, the tap opens the ordinary menu.
    if (!isPending && status.applianceInstance < 0)
        return WithRecord::DidTapItemUi();

    AppInterface::UIManager->CloseAllNonOverlayWindows();
    // A pending recipe comes before an appliance.
    if (isPending)
        AppInterface::UIManager->ShowRecipeUnlockWindow();
    else
        OrderStatusInfo::GoToAppliance(status);
}

void NPCTrader::Serve() {
    BaseItemScript& item = *BaseItem();
    // The stock isn't checked again here: the caller must have made sure that it covers the count
    // and that a trade is left.
    AppInterface::StoredItemManager->RemoveItemID(desiredItem->uniqueId, desiredItemCount);
    AppInterface::UIManager->SpawnItemDooberFromPantry(&Owner(), *desiredItem);
    // Counts this trade before comparing. With three trades allowed, the first two leave the
    // display and the notification in place, and the third brings the count to 3 and removes them.
    if (++InternalState().tradesMade >= maxTrades) {
        item.Level()->World()->SetSelectedItem(nullptr);
        item.UI()->HideCostUI();
        InternalState().notification.Clear();
    }
    // Before the trade is paid, because a trader without animations is gone by the end of that.
    NotifyStateChanged();
    Completed();

    PlayerStatsManager& stats = *AppInterface::PlayerStatsManager;
    stats.FedCustomerItem(item.uniqueId, desiredItem->uniqueId);
    // Only customers get a running number; a trader, or a missing statistic, is logged without
    // one.
    const int index =
        isCustomer && stats.CustomersFed() ? static_cast<int>(stats.CustomersFed()->Value()) : CustomEvents::NoIndex;
    CustomEvents::LogItemSpent(AnalyticsSource, desiredItem, &item, 1, index);
}

void NPCTrader::Completed() {
    TradeMade.Raise(*this);

    const auto payout = std::make_shared<Payout>();
    // The recipe sets the pay only if the customer brings no rewards of its own. Otherwise it pays
    // the item's price and one of each reward, and an item with neither recipe nor rewards pays
    // its price alone. Only the recipe can roll a rare reward.
    if (const Recipe* recipe = DesiredRecipe(); recipe && rewardItems.empty()) {
        payout->reward = recipe->GenerateReward(payout->rolledRare, GuaranteeRareReward());
    } else {
        payout->reward.goldAmount = desiredItem->goldPayout;
        payout->reward.items = rewardItems;
        payout->reward.itemAmounts.assign(rewardItems.size(), 1);
    }
    // Done before the animations, so rewards that go to the pantry or find a free cell already
    // belong to the player if the sequence never gets to its end.
    payout->items = DropRewards(payout->reward);
    // Listed before the sequence starts, so Settle can find it from the first moment. A finished
    // payout stays listed until then, with nothing left to give.
    _payouts.push_back(payout);
    // Whether this is the last trade is fixed now. With two trades allowed, the second can come
    // while the first sequence still runs; the count is then 2, yet only the second sequence makes
    // the customer leave.
    StartRoutine(RewardSequence(payout, TradesMade() >= maxTrades));
}

NPCTrader::Release NPCTrader::DropRewards(const Reward& reward) {
    std::vector<Release> releases;
    // Items and amounts belong together by position, so the shorter list sets the end.
    for (std::size_t i = 0; i < std::min(reward.items.size(), reward.itemAmounts.size()); ++i) {
        if (!reward.items[i])
            continue;
        CustomEvents::LogItemGained(AnalyticsSource, BaseItem(), reward.items[i], reward.itemAmounts[i]);
        // Each unit gets a place and a flight of its own: an amount of 3 can end up in three
        // different cells.
        for (int unit = 0; unit < reward.itemAmounts[i]; ++unit) {
            if (Release release = PlaceReward(*reward.items[i]))
                releases.push_back(std::move(release));
        }
    }
    // An empty release tells ShowItems to skip the window and the rare label.
    if (releases.empty())
        return {};
    return [releases](Vector3 from) {
        for (const Release& release : releases)
            release(from);
    };
}

NPCTrader::Release NPCTrader::PlaceReward(BaseItemScript& item) {
    // A decoration counts as stored at once; only its flight to the pantry waits for the release.
    if (item.GetComponent<Decoration>()) {
        AppInterface::StoredItemManager->AddItemID(item.uniqueId, 1);
        return [&item](Vector3 from) { AppInterface::UIManager->SpawnItemDooberToPantry(from, item); };
    }

    const Ref<GameLevel> level = BaseItem()->Level();
    const std::optional<Vector2Int> cell = level->Ground()->GetFreePositionForItemNearPosition(
        BaseItem()->GetGridPoint(), item.gridSize, item.placeableGroundTypes);
    // With no free cell nothing is added yet. The item enters the overflow bubble only when the
    // release runs, so dropping a release without calling it would lose the reward.
    if (!cell)
        return [level, id = item.uniqueId](Vector3 from) {
            level->overflowBubble->AddItemWithDoober(ItemData::Create(id), from);
        };

    const Ref<BaseItemScript> placed = level->World()->AddItem(item.uniqueId, cell);
    if (!placed)
        return {};
    // The item is in the world from now on but stays unseen, so that it seems to arrive with the
    // doober.
    placed->Renderer()->SetVisible(false);
    return [placed](Vector3 from) {
        // The player's level may have lost the item between placing and release, and again before
        // the doober lands, hence this check and the weak callback.
        if (!placed)
            return;
        const Action show = Weak(placed.Get(), [placed] { placed->Renderer()->SetVisible(true); });
        AppInterface::UIManager->SpawnDoober(from, &placed->Owner(), 0, RewardIconScale, show, placed->Icon(),
                                             /*fromUI=*/false, /*toUI=*/false);
    };
}

// Holds its own share of the payout, which therefore outlives the list that Settle empties. With 2
// seconds of eating, 0.5 before the tip and 1 after it, the items show at 2.5 seconds and the pay
// follows at 3.5.
Routine NPCTrader::RewardSequence(std::shared_ptr<Payout> payout, bool isLastTrade) {
    if (eatVFX) {
        SoundManager::Play(&SoundManager::Collect);
        BaseItem()->Renderer()->SpawnEffect(eatVFX);
    }
    if (playEatingAnimation) {
        Trigger("Eat");
        co_await WaitSeconds(eatingTime);
    }
    if (playTipAnimation) {
        SoundManager::Play(&SoundManager::MergeSuccess);
        Trigger("Reward");
        if (preTipTime > 0)
            co_await WaitSeconds(preTipTime);
    }
    ShowItems(payout);
    if (playTipAnimation && postTipTime > 0)
        co_await WaitSeconds(postTipTime);
    Pay(*payout);

    if (isLastTrade)
        co_await Leave();
}

void NPCTrader::ShowItems(const std::shared_ptr<Payout>& payout) {
    // Also the way out when Settle has already released the items, so no window opens for them
    // afterwards.
    if (!payout->items)
        return;
    if (payout->rolledRare)
        AppInterface::UIManager->SpawnRareRewardLabel(Owner().Position());
    BaseItemScript* first = payout->reward.ItemPrefab();
    // The window decides when the items fly, while the pay goes on without waiting for it. Until
    // then the release stays in the payout, where Settle can still reach it.
    if (fancyRewardUI && first)
        BaseItem()->UI()->ShowUI(fancyRewardUI)->Populate(*first, [payout](Vector3 from) {
            payout->ReleaseItems(from);
        });
    else
        payout->ReleaseItems(Owner().Position());
}

void NPCTrader::Pay(Payout& payout) {
    // Marked as paid before anything is given, so the sequence and Settle can both call this and
    // only the first call pays.
    if (std::exchange(payout.paid, true))
        return;
    PlayerStatsManager& stats = *AppInterface::PlayerStatsManager;
    if (!rewardContainerPrefab) {
        const int gold = payout.reward.goldAmount;
        // The boost applies only to items that a recipe makes, and fractions are dropped: 25 gold
        // at a boost of 1.5 makes 37.5 and pays 37 coins.
        const int coins =
            DesiredRecipe() ? Maths::FloorToInt(static_cast<float>(gold) * stats.customerGoldBoost.Value()) : gold;
        AppInterface::UIManager->SpawnCoinDoobers(Owner().Position(), 0, coins);
        CustomEvents::LogCurrencyGained(AnalyticsSource, BaseItem(), Common::goldCurrency, coins);
    }
    AppInterface::UIManager->SpawnExpDoobers(Owner().Position(), ExperienceDelay, expOnTrade);
    // A rare reward starts the count again at 0; another payout adds one, so 4 becomes 5.
    stats.SetCustomersFedSinceLastRareReward(payout.rolledRare ? 0 : stats.CustomersFedSinceLastRareReward() + 1);
}

void NPCTrader::Settle() {
    // The list is emptied before the loop, so a call that comes in meanwhile finds nothing. A
    // sequence that is still running keeps its timing and its departure, but has nothing more to
    // pay.
    for (const std::shared_ptr<Payout>& payout : std::exchange(_payouts, {})) {
        payout->ReleaseItems(Owner().Position());
        Pay(*payout);
    }
}

Routine NPCTrader::Leave() {
    // The exit animation wins if both ways of leaving are set; with neither, the customer goes at
    // once.
    if (playExitAnimation) {
        Trigger("Exit");
        co_await WaitSeconds(exitTime);
    } else if (moveToDoorExit) {
        // The view isn't put back afterwards, or the customer would jump to its cell just before
        // it vanishes.
        BaseItem()->Renderer()->LerpViewToPointOverTime(GridUtil::ToCenter(doorExitPoint), exitTime,
                                                        /*revertPosition=*/false, /*faceDirection=*/true);
        co_await WaitSeconds(exitTime);
    }
    BaseItem()->DestroySelf(/*isPermanent=*/true, /*shouldPlayVFX=*/true);
}

void NPCTrader::Trigger(const char* name) {
    // Without an animator only the movement is missing; the callers still wait their seconds.
    if (_animator)
        _animator->SetTrigger(name);
}
