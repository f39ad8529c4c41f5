/*
 * Deals a board's orders, replaces them when their time runs out, and places a bonus item once per
 * deal. The deal and its reset time live in the saved state, which the first load fills and each
 * later reset overwrites. Every update compares the clock with that time, and a reset draws new
 * orders slot by slot, ranking candidates by their worst drawback. Completing an order and asking
 * for the bonus are separate calls: the caller decides when the deal is finished.
 */
#include "game/kitchen/orders/DailyOrderScript.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ObtainingAndUsageInfo.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/orders/RankedPick.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/kitchen/recipes/RecipeSet.h"
#include "game/progression/level/PlayerLevelManager.h"

DESCRIBE_SAVED(DailyOrder)
    .Field("itemUniqueId", &DailyOrder::itemUniqueId)
    .Field("requiredQuantity", &DailyOrder::requiredQuantity)
    .Field("isComplete", &DailyOrder::isComplete);

DESCRIBE_SAVED(DailyOrderState)
    .Field("currentOrders", &DailyOrderState::currentOrders)
    .Field("nextResetUTC", &DailyOrderState::nextResetUTC);

DESCRIBE(DailyOrderParams)
    .Field("item", &DailyOrderParams::item, FieldFlags::Required)
    .Field("requiredQuantity", &DailyOrderParams::requiredQuantity);

DESCRIBE(DailyOrderScript)
    .Field("rewardItem", &DailyOrderScript::rewardItem, FieldFlags::Required)
    .Field("resetIntervalHours", &DailyOrderScript::resetIntervalHours)
    .Field("maxOrders", &DailyOrderScript::maxOrders)
    .Field("nonIngredientOrderCount", &DailyOrderScript::nonIngredientOrderCount)
    .Field("randomNonIngredientOrderRecipeSets", &DailyOrderScript::randomNonIngredientOrderRecipeSets)
    .Field("randomIngredientOrders", &DailyOrderScript::randomIngredientOrders)
    .Field("initialOrders", &DailyOrderScript::initialOrders)
    .Field("orderReadyEffect", &DailyOrderScript::orderReadyEffect)
    .Property("CurrentOrders", &DailyOrderScript::CurrentOrders)
    .Property("CompletedOrderCount", &DailyOrderScript::CompletedOrderCount)
    .Method("ResetOrders", &DailyOrderScript::ResetOrders);

namespace {

/// Why an item is a poor thing to ask for; the least comes first.
enum class Drawback { None, AlreadyDealt, Undiscovered, AbovePlayerLevel, NoAppliance };

Drawback DealtOrNone(const BaseItemScript& item, const DailyOrders& deal) {
    const bool dealt =
        std::ranges::any_of(deal, [&](const auto& order) { return order->itemUniqueId == item.uniqueId; });
    return dealt ? Drawback::AlreadyDealt : Drawback::None;
}

// True once the player has discovered at least one item in some chain that merges into the
// ingredient. An ingredient with no such chains gives false.
bool CanBeMergedTo(const Ref<BaseItemScript>& ingredient) {
    return std::ranges::any_of(ingredient->ObtainingUsage()->MergeFromChains, [](const auto& chain) {
        return std::ranges::any_of(chain, [](const Ref<BaseItemScript>& item) { return item->IsDiscovered(); });
    });
}

// Checks run from the worst drawback down, so a recipe with several reports the worst: one that
// lacks an appliance and is also above the player's level counts as NoAppliance. The recipe must
// yield at least one item, as the first yield is the dish compared with the deal.
Drawback DrawbackOf(const Recipe& recipe, const DailyOrders& deal) {
    if (AppInterface::OrderStatusManager->AppliancesThatMakeRecipe(recipe).empty())
        return Drawback::NoAppliance;
    if (AppInterface::PlayerLevelManager->CurrentLevel() < recipe.requiredLevel)
        return Drawback::AbovePlayerLevel;
    return std::ranges::all_of(recipe.ingredients, CanBeMergedTo) ? DealtOrNone(*recipe.yields.at(0), deal)
                                                                  : Drawback::Undiscovered;
}

} // namespace

// The completion flag is left at its default, so an order always starts open.
std::shared_ptr<DailyOrder> DailyOrderScript::ParamsToOrder(const DailyOrderParams& orderParams) {
    return std::make_shared<DailyOrder>(DailyOrder{orderParams.item->uniqueId, orderParams.requiredQuantity});
}

// Each entry is dereferenced, so the list must hold no nulls; OnStart removes them from a loaded
// state.
int DailyOrderScript::CompletedOrderCount() const {
    return static_cast<int>(std::ranges::count_if(CurrentOrders(), &DailyOrder::isComplete));
}

void DailyOrderScript::LoadDefaultState() {
    WithRecord::LoadDefaultState();
    std::ranges::transform(initialOrders, std::back_inserter(InternalState().currentOrders), ParamsToOrder);
    // Random orders are drawn only when no opening deal has been set up.
    if (initialOrders.empty())
        InternalState().currentOrders = GetNewOrders();
    InternalState().nextResetUTC = GetNextResetTime();
}

void DailyOrderScript::OnStart() {
    // Without a level the component switches itself off; SpawnReward relies on the level being
    // there.
    if (!BaseItem()->Level())
        return SetEnabled(false);
    std::erase(InternalState().currentOrders, nullptr);
    NotifyStateChanged();
}

void DailyOrderScript::OnUpdate() {
    // The next reset is counted from now, so a player who returns after three missed intervals
    // gets one new deal, not three.
    if (GameTime::Now() >= NextResetUTC())
        ResetOrders();
    if (!orderReadyEffect)
        return;
    // One open order with enough stock is enough to switch the effect on; completed orders are
    // passed over.
    orderReadyEffect->SetEnabled(std::ranges::any_of(CurrentOrders(), [](const auto& order) {
        return !order->isComplete &&
               AppInterface::StoredItemManager->GetCountOfItem(order->itemUniqueId) >= order->requiredQuantity;
    }));
}

void DailyOrderScript::ResetOrders() {
    // Clearing this lets the new deal earn its own bonus.
    _spawnedRewardForCurrentOrders = false;
    InternalState().currentOrders = GetNewOrders();
    InternalState().nextResetUTC = GetNextResetTime();
    // Raised after the orders and the time are replaced, because listeners such as the open menu
    // read both back from the board.
    OrdersRefreshed.Raise();
    NotifyStateChanged();
}

DateTime DailyOrderScript::GetNextResetTime() const {
    const DateTime time = GameTime::Now() + TimeSpan::FromHours(resetIntervalHours);
    // Drops the seconds so that resets fall on a minute: dealt at 14:30:45 with 24 hours between
    // deals, the next is due at 14:30 the following day.
    return time - TimeSpan::FromSeconds(time.Second());
}

// With six orders of which four are for dishes, slots 0 to 3 draw dishes and 4 and 5 draw
// ingredients. The deal so far is passed to each draw so that repeats rank lower. A draw that
// finds nothing leaves its slot out, so the deal can be shorter than maxOrders.
DailyOrders DailyOrderScript::GetNewOrders() const {
    DailyOrders deal;
    for (int slot = 0; slot < maxOrders; ++slot) {
        if (auto order = slot < nonIngredientOrderCount ? GetRandomNonIngredientDailyOrder(deal)
                                                        : GetRandomIngredientDailyOrder(deal))
            deal.push_back(std::move(order));
    }
    return deal;
}

std::shared_ptr<DailyOrder> DailyOrderScript::GetRandomNonIngredientDailyOrder(const DailyOrders& currentOrders) const {
    RankedPick<DailyOrderParams, Drawback> pick;
    for (const RecipeSet* set : randomNonIngredientOrderRecipeSets) {
        for (const std::shared_ptr<Recipe>& recipe : set->recipes) {
            const Ref<BaseItemScript>& dish = recipe->yields.at(0);
            // Every recipe is offered, even a poor one. Drawbacks rank candidates instead of
            // excluding them, so a small pool can still fill its slots, if need be with a repeated
            // dish.
            pick.Offer({dish, dish->dailyOrderRequiredQuantity}, DrawbackOf(*recipe, currentOrders), dish->uniqueId);
        }
    }
    return pick.Best() ? ParamsToOrder(*pick.Best()) : nullptr;
}

std::shared_ptr<DailyOrder> DailyOrderScript::GetRandomIngredientDailyOrder(const DailyOrders& currentOrders) const {
    RankedPick<DailyOrderParams, Drawback> pick;
    // An undiscovered ingredient ranks below one already dealt, so a repeat is preferred to
    // something the player has not seen.
    for (const DailyOrderParams& order : randomIngredientOrders)
        pick.Offer(order, order.item->IsDiscovered() ? DealtOrNone(*order.item, currentOrders) : Drawback::Undiscovered,
                   order.item->uniqueId);
    return pick.Best() ? ParamsToOrder(*pick.Best()) : nullptr;
}

// The order must be one of the current orders: the flag is written straight into the shared object
// that the saved state holds.
void DailyOrderScript::CompleteOrder(DailyOrder& order) {
    order.isComplete = true;
    NotifyStateChanged();
}

BaseItemScript* DailyOrderScript::SpawnReward() {
    // The flag is set as it is read, so a second call for the same deal returns null and places
    // nothing.
    if (std::exchange(_spawnedRewardForCurrentOrders, true))
        return nullptr;
    const GameLevel& level = *BaseItem()->Level();
    if (const auto cell =
            level.Ground()->GetRandomFreeGridPointForItem(rewardItem->gridSize, rewardItem->placeableGroundTypes))
        return level.World()->AddItem(rewardItem->uniqueId, cell);
    // No free cell fits the bonus, so it goes to the overflow bubble. Null tells the caller that
    // there is no item on the board to animate.
    level.overflowBubble->AddItemWithDoober(ItemData::Create(rewardItem->uniqueId), Owner().Position());
    return nullptr;
}
