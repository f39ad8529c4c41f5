/*
 * Works out what an order is waiting for. Initialize indexes the appliance templates, noting which
 * recipe yields an item and which appliances cook it, and subscribes to the events that keep the
 * rest current, so it must run before queries. Placed appliances are kept in the saved state, with
 * their levels. A query looks at the stock, then at the cached answer, then ranks the placed
 * appliances and, where an idle one lacks ingredients, asks the same question of those. Events
 * drop cached answers, and the next query works them out again.
 */
#include "game/kitchen/orders/OrderStatusManager.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/recipes/RecipeSet.h"

#include <algorithm>

DESCRIBE_SAVED(OrderStatusManagerState)
    .Named("OrderStatusManager+State")
    .Field("appliancesByPrefabID", &OrderStatusManagerState::appliancesByPrefabID);

DESCRIBE(OrderStatusManager);

namespace {

using enum OrderStatus;

/// How many recipes deep an order's missing ingredients are followed.
constexpr int IngredientDepth = 3;

// Either status gives the player something to start now. The mask also serves as the stale set
// when an appliance starts cooking, because that may be the idle appliance a cached answer relied
// on.
constexpr OrderStatus CanBeCooked = ReadyToCook | CookMissingIngredient;
constexpr OrderStatus IsBeingCooked = Cooking | CookingMissingIngredient;

// The cached answers that each event can make untrue
constexpr OrderStatus StaleAfterRemoval = ReadyToServe | HasIngredients | CookMissingIngredient;
constexpr OrderStatus StaleAfterClaim = FinishedCooking | AllAppliancesBusy | CookMissingIngredient | MissingIngredient;

// Null if there is no current level, if that level has no such instance, or if the item is no
// appliance. StatusOf reads null as an appliance in another level.
ApplianceScript* FindInCurrentLevel(int64_t instanceID) {
    if (!GameLevel::Current())
        return nullptr;
    const Ref<BaseItemScript> item = GameLevel::Current()->World()->ItemInstances().GetOr(instanceID);
    return item ? item->GetComponent<ApplianceScript>() : nullptr;
}

// FindBestAppliance compares these results by the numeric order of OrderStatus, so renumbering
// that enum changes which appliance wins.
OrderStatus StatusOf(const ApplianceScript* appliance, const Recipe& recipe) {
    if (!appliance)
        return ApplianceInOtherLevel;
    if (!appliance->IsCooking())
        return ReadyToCook;
    // This comes before the readiness check, so an appliance holding another recipe's finished
    // food still counts as busy for this one.
    if (appliance->CookingRecipe() != &recipe)
        return AllAppliancesBusy;
    return appliance->IsCookingReady() ? FinishedCooking : Cooking;
}

void RemovePlacement(std::vector<AppliancePlacement>& placements, int64_t instanceID) {
    std::erase_if(placements, [&](const AppliancePlacement& placement) { return placement.first == instanceID; });
}

} // namespace

void OrderStatusManager::Initialize() {
    ApplianceScript::Created.Subscribe(this, &OrderStatusManager::Register);
    ApplianceScript::StartedCooking.Subscribe(this, [this] { UpdateRecipeCustomers(CanBeCooked); });
    ApplianceScript::FinishedCooking.Subscribe(this, [this] { UpdateRecipeCustomers(Cooking); });
    ApplianceScript::ClaimedItem.Subscribe(this, [this] { UpdateRecipeCustomers(StaleAfterClaim); });

    StoredItemManager& pantry = *AppInterface::StoredItemManager;
    pantry.ItemAdded.Subscribe(this, [this](int itemID, int) { UpdateIngredientCustomers(itemID, NotReadyToServe); });
    pantry.ItemRemoved.Subscribe(this,
                                 [this](int itemID, int) { UpdateIngredientCustomers(itemID, StaleAfterRemoval); });

    // Answers depend on which appliances stand in the current level. One that was ReadyToCook
    // there becomes ApplianceInOtherLevel after leaving, so the whole cache goes.
    AppInterface::SceneTransitionManager->ChangedLevel.Subscribe(this, [this] { CookStatuses.Clear(); });
    LoadAllRecipes();
}

void OrderStatusManager::LoadAllRecipes() {
    // The indexes are emptied first, or a second call would list each appliance twice under its
    // recipes.
    AllRecipeSets.clear();
    AppliancePrefabsForRecipes.Clear();
    RecipesToMakeItems.Clear();
    for (const BaseItemScript* item : ItemFactory::AllItems()) {
        if (auto* appliance = item->GetComponent<ApplianceScript>())
            IndexAppliance(*appliance);
    }
}

void OrderStatusManager::IndexAppliance(ApplianceScript& applianceTemplate) {
    for (RecipeSet* set : applianceTemplate.recipeSets) {
        if (!Contains(AllRecipeSets, set))
            AllRecipeSets.push_back(set);
    }
    for (Recipe* recipe : applianceTemplate.AllRecipes()) {
        // A recipe gets its entry together with its first appliance, so an indexed list is not
        // empty. FindBestAppliance relies on that when it takes the front template.
        AppliancePrefabsForRecipes[recipe].emplace_back(applianceTemplate);
        // A later recipe replaces an earlier one for the same item. If A and then B yield item 7,
        // queries for item 7 consider only the appliances that cook B.
        for (const auto& yield : recipe->yields)
            RecipesToMakeItems[yield->uniqueId] = recipe;
    }
}

void OrderStatusManager::Register(ApplianceScript& appliance) {
    BaseItemScript& item = *appliance.BaseItem();
    auto& placements = InternalState().appliancesByPrefabID[item.uniqueId];
    // An appliance that registers again, as when its level is loaded once more, already has a
    // saved entry. Removing that first keeps one entry for each instance.
    RemovePlacement(placements, item.instanceID);
    placements.emplace_back(item.instanceID, item.Level()->unlockId);
    NotifyStateChanged();
    UpdateRecipeCustomers(All);

    // An appliance whose level is merely unloaded keeps its entry: that is how other levels' appliances are known.
    item.DestroyingPermanent.Subscribe(this, [this, &item] { Unregister(item.uniqueId, item.instanceID); });
}

void OrderStatusManager::Unregister(int prefabID, int64_t instanceID) {
    RemovePlacement(InternalState().appliancesByPrefabID[prefabID], instanceID);
    NotifyStateChanged();
    // A cached answer of whatever status may rest on the appliance that has gone.
    CookStatuses.Clear();
}

OrderStatusInfo OrderStatusManager::GetOrderStatus(const NPCTrader& trader) {
    if (trader.TradesMade() >= trader.maxTrades)
        return {Served};
    return GetOrderStatus(*trader.desiredItem, trader.desiredItemCount);
}

OrderStatusInfo OrderStatusManager::GetOrderStatus(const BaseItemScript& item, int count) {
    // Stock is read afresh at each call, and this answer is not cached. With 2 stored, an order
    // for 2 is ready, while an order for 3 gets the cook status, which ignores the count.
    if (item.StoredQuantity() >= count)
        return {ReadyToServe};
    return GetCookStatus(item, IngredientDepth);
}

OrderStatusInfo OrderStatusManager::GetCookStatus(const BaseItemScript& item, int depth) {
    if (const OrderStatusInfo* cached = CookStatuses.Find(item.uniqueId))
        return *cached;
    const OrderStatusInfo status = DetermineCookStatus(item, depth);
    CookStatuses[item.uniqueId] = status;
    return status;
}

OrderStatusInfo OrderStatusManager::DetermineCookStatus(const BaseItemScript& desiredItem, int depth) {
    Recipe* recipe = RecipesToMakeItems.GetOr(desiredItem.uniqueId);
    if (!recipe)
        return {NoRecipe};
    const auto* templates = AppliancePrefabsForRecipes.Find(recipe);
    if (!templates)
        return {MissingAppliance, recipe};

    const OrderStatusInfo best = FindBestAppliance(*recipe, *templates);
    // Missing ingredients matter only when the best answer is an idle appliance. Other statuses
    // are returned as they are.
    if (best.status == ReadyToCook && !recipe->HasIngredients())
        return FollowMissingIngredients(best, depth);
    return best;
}

OrderStatusInfo OrderStatusManager::FindBestAppliance(Recipe& recipe,
                                                      const std::vector<Ref<ApplianceScript>>& templates) const {
    // This stands if no placed appliance ranks higher, and it still names the recipe and a
    // template that could cook it.
    OrderStatusInfo best{MissingAppliance, &recipe, templates.front()};
    for (const Ref<ApplianceScript>& applianceTemplate : templates) {
        for (const auto& [instanceID, levelID] : AppliancesOfPrefab(*applianceTemplate)) {
            const OrderStatus status = StatusOf(FindInCurrentLevel(instanceID), recipe);
            // The comparison is strict, so among equals the first wins, by template order and then
            // by placement order.
            if (status > best.status)
                best = {status, &recipe, applianceTemplate, instanceID, levelID};
        }
    }
    return best;
}

OrderStatusInfo OrderStatusManager::FollowMissingIngredients(OrderStatusInfo idleAppliance, int depth) {
    // This is the fallback: it keeps the idle appliance and its recipe, and is returned unless an
    // ingredient can be cooked or is cooking.
    idleAppliance.status = MissingIngredient;
    // Ends the recursion. An item is cached only once its answer is complete, so recipes that need
    // each other would otherwise loop: from depth 3, A asks B at 2, B asks A at 1, A asks B at 0,
    // and B stops here.
    if (depth <= 0)
        return idleAppliance;

    const auto missing = idleAppliance.appliancePrefab->MissingIngredients(*idleAppliance.recipe);
    // The first pass looks through all missing ingredients for one to start now, and only the
    // second accepts one already cooking. If the first ingredient is cooking and the second can be
    // cooked, the second is the answer. The later pass reuses the answers cached by the earlier
    // one.
    for (const auto& [wanted, answer] :
         {std::pair(CanBeCooked, CookMissingIngredient), std::pair(IsBeingCooked, CookingMissingIngredient)}) {
        for (const BaseItemScript* ingredient : missing) {
            OrderStatusInfo info = GetCookStatus(*ingredient, depth - 1);
            if (IsAnyOf(info.status, wanted)) {
                // Only the status changes; the recipe and appliance remain the ingredient's own,
                // so the result points to what has to be cooked first.
                info.status = answer;
                return info;
            }
        }
    }
    return idleAppliance;
}

std::vector<AppliancePlacement> OrderStatusManager::AppliancesOfPrefab(const ApplianceScript& applianceTemplate) const {
    return AppliancesByPrefabID().GetOr(applianceTemplate.BaseItem()->uniqueId);
}

std::vector<AppliancePlacement> OrderStatusManager::AppliancesThatMakeRecipe(const Recipe& recipe) const {
    std::vector<AppliancePlacement> placements;
    for (const Ref<ApplianceScript>& applianceTemplate : AppliancePrefabsForRecipes.GetOr(&recipe))
        std::ranges::copy(AppliancesOfPrefab(*applianceTemplate), std::back_inserter(placements));
    return placements;
}

ApplianceScript* OrderStatusManager::GetApplianceThatMakesItem(const BaseItemScript& desiredItem) const {
    const Recipe* recipe = RecipesToMakeItems.GetOr(desiredItem.uniqueId);
    if (!recipe)
        return nullptr;
    for (const auto& [instanceID, levelID] : AppliancesThatMakeRecipe(*recipe)) {
        // Takes the first one found in the current level, whether or not it is busy.
        if (ApplianceScript* appliance = FindInCurrentLevel(instanceID))
            return appliance;
    }
    return nullptr;
}

RecipeSet* OrderStatusManager::FindRecipeSet(const Recipe& recipe) const {
    const auto found = std::ranges::find_if(AllRecipeSets, [&](const RecipeSet* set) { return set->Contains(recipe); });
    return found == AllRecipeSets.end() ? nullptr : *found;
}

void OrderStatusManager::UpdateIngredientCustomers(int itemID, OrderStatus fromStage) {
    const auto usesItem = [&](const auto& entry) { return entry.second->Uses(itemID); };
    if (RecipesToMakeItems.Contains(itemID) || std::ranges::any_of(RecipesToMakeItems, usesItem))
        UpdateRecipeCustomers(fromStage);
}

void OrderStatusManager::UpdateRecipeCustomers(OrderStatus fromStage) {
    for (const int itemID : CookStatuses.Keys()) {
        if (IsAnyOf(CookStatuses.At(itemID).status, fromStage))
            CookStatuses.Remove(itemID);
    }
}
