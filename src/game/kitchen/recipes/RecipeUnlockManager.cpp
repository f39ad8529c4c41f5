/*
 * Moves recipes from locked through pending to unlocked, and keeps the two saved collections that
 * record it. Startup builds maps between recipes and their ids in both directions, and every state
 * check and change goes through them, so they must be filled first. Newly discovered appliances
 * and added items start a refresh, which walks the recipe sets of the appliances and advances what
 * qualifies. Collecting a pending recipe is the separate last step, and listeners are told only
 * after the state has changed.
 */
#include "game/kitchen/recipes/RecipeUnlockManager.h"

#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "game/board/items/ItemFactory.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/recipes/RecipeSet.h"
#include "game/progression/compendium/CompendiumManager.h"

#include <algorithm>

DESCRIBE_ENUM(RecipeUnlockState, Locked, Pending, Unlocked);

DESCRIBE_SAVED(RecipeUnlockManagerState)
    .Named("RecipeUnlockManager+StateType")
    .Field("pendingUnlockRecipeIds", &RecipeUnlockManagerState::pendingUnlockRecipeIds)
    .Field("unlockedRecipeIds", &RecipeUnlockManagerState::unlockedRecipeIds);

DESCRIBE(RecipeUnlockManager)
    .Property("HasRecipesToUnlock", &RecipeUnlockManager::HasRecipesToUnlock)
    .Property("PendingUnlockRecipes", &RecipeUnlockManager::PendingUnlockRecipes);

namespace {

// Gives null both for an unknown item and for an item that is not an appliance.
const ApplianceScript* ApplianceTemplateOf(int itemID) {
    const BaseItemScript* item = ItemFactory::GetPrefabBaseItem(itemID);
    return item ? item->GetComponent<ApplianceScript>() : nullptr;
}

// The newcomer is left out when one of its kind is already placed, so its sets are not walked
// again for nothing. With kinds 5 and 7 placed, newcomer 7 gives two entries and newcomer 9 gives
// three.
std::vector<const ApplianceScript*> PlacedAppliancesAnd(const ApplianceScript* newcomer) {
    std::vector<const ApplianceScript*> appliances;
    for (const ApplianceScript* placed : ApplianceScript::InCurrentLevel()) {
        appliances.push_back(placed);
        if (newcomer && newcomer->BaseItem()->uniqueId == placed->BaseItem()->uniqueId)
            newcomer = nullptr;
    }
    if (newcomer)
        appliances.push_back(newcomer);
    return appliances;
}

} // namespace

// A recipe listed in two sets gets two entries in `_recipesById`, but `_recipeIdsByRecipe` keeps
// only the later id.
void RecipeUnlockManager::Initialize() {
    for (const RecipeSet* set : AppInterface::OrderStatusManager->AllRecipeSets) {
        for (int index = 0; index < CountOf(set->recipes); ++index) {
            Recipe* recipe = set->recipes[index].get();
            const RecipeId id{set->Name(), index, recipe->name};
            _recipesById[id] = recipe;
            _recipeIdsByRecipe[recipe] = id;
        }
    }
    AppInterface::CompendiumManager->ItemDiscovered.Subscribe(this, &RecipeUnlockManager::OnItemDiscovered);
    AppInterface::StoredItemManager->ItemAdded.Subscribe(this, &RecipeUnlockManager::OnItemAdded);
}

// Needs the map that `Initialize` fills. These recipes start out unlocked without ever being
// pending, and no event is raised for them.
void RecipeUnlockManager::LoadDefaultState() {
    PersistedManager::LoadDefaultState();
    for (const auto& [id, recipe] : _recipesById) {
        if (recipe->ignoreUnlockRequirements)
            InternalState().unlockedRecipeIds.Add(id);
    }
}

// Locked is not stored: it is what remains when the id is in neither collection. Pending is tested
// first, so it wins if an id is in both.
RecipeUnlockState RecipeUnlockManager::GetRecipeState(const Recipe& recipe) const {
    const RecipeId id = GetRecipeId(recipe);
    if (Contains(InternalState().pendingUnlockRecipeIds, id))
        return RecipeUnlockState::Pending;
    return InternalState().unlockedRecipeIds.Contains(id) ? RecipeUnlockState::Unlocked : RecipeUnlockState::Locked;
}

bool RecipeUnlockManager::HasRecipesToUnlock() const {
    // A saved id that no recipe answers to any more could never be collected, so it must not count.
    return !PendingUnlockRecipes().empty();
}

// Keeps the order in which the recipes became pending.
std::vector<Recipe*> RecipeUnlockManager::PendingUnlockRecipes() const {
    std::vector<Recipe*> recipes;
    for (const RecipeId& id : InternalState().pendingUnlockRecipeIds) {
        if (Recipe* recipe = _recipesById.GetOr(id))
            recipes.push_back(recipe);
    }
    return recipes;
}

// Without an appliance the answer is true before level or ingredients are looked at. Otherwise an
// appliance of level 2 fails a recipe that requires 3, while level 3 passes. A recipe with no
// ingredients passes the last test.
bool RecipeUnlockManager::MeetsUnlockRequirements(const Recipe& recipe, const ApplianceScript* appliance) const {
    if (!appliance)
        return true;
    if (recipe.IsLevelLocked() || appliance->ApplianceLevel() < recipe.requiredApplianceLevel)
        return false;
    return std::ranges::all_of(recipe.ingredients, [](const auto& ingredient) {
        return AppInterface::CompendiumManager->HasCollectedItem(ingredient->uniqueId);
    });
}

// A recipe offered by several appliances is gathered once, because after its first advance it is
// no longer locked. The events wait until the walk is over, so listeners see the finished state
// and the change is notified once for the whole batch.
void RecipeUnlockManager::RefreshUnlockedRecipes(const ApplianceScript* newlyUnlockedAppliance) {
    std::vector<Recipe*> changed;
    for (const ApplianceScript* appliance : PlacedAppliancesAnd(newlyUnlockedAppliance)) {
        for (const RecipeSet* set : appliance->recipeSets) {
            for (const auto& recipe : set->recipes) {
                if (TryToAdvance(*recipe, *set, *appliance))
                    changed.push_back(recipe.get());
            }
        }
    }
    if (changed.empty())
        return;

    NotifyStateChanged();
    AnnouncePendingRecipes();
    for (Recipe* recipe : changed)
        RecipePendingUnlock.Raise(*recipe);
}

// True only if the recipe's state changed, which decides whether the caller announces it.
bool RecipeUnlockManager::TryToAdvance(const Recipe& recipe, const RecipeSet& set, const ApplianceScript& appliance) {
    if (GetRecipeState(recipe) != RecipeUnlockState::Locked)
        return false;
    // These sets skip the pending step, and neither the appliance's level nor the ingredients
    // count for them.
    if (set.isSignatureDishSet || set.autoUnlocked)
        return !recipe.IsLevelLocked() && InternalState().unlockedRecipeIds.Add(GetRecipeId(recipe));
    if (!MeetsUnlockRequirements(recipe, &appliance))
        return false;
    InternalState().pendingUnlockRecipeIds.push_back(GetRecipeId(recipe));
    return true;
}

// Also takes a recipe that is still locked, as the erase then just finds nothing. A second call
// returns early, so the events and the analytics entry are not repeated.
void RecipeUnlockManager::UnlockRecipe(Recipe& recipe) {
    if (GetRecipeState(recipe) == RecipeUnlockState::Unlocked)
        return;
    const RecipeId id = GetRecipeId(recipe);
    // The id has to leave the pending list, or `GetRecipeState` would go on answering Pending.
    std::erase(InternalState().pendingUnlockRecipeIds, id);
    InternalState().unlockedRecipeIds.Add(id);
    NotifyStateChanged();

    RecipeUnlocked.Raise(recipe);
    recipe.NotifyUnlocked();
    AnnouncePendingRecipes();
    AppInterface::AnalyticsEventService->LogCustomEvent("unlock_recipe", {{"recipe_id", id.ToString()}});
}

RecipeId RecipeUnlockManager::GetRecipeId(const Recipe& recipe) const {
    if (const RecipeId* id = _recipeIdsByRecipe.Find(&recipe))
        return *id;
    Log::Error("Unable to find computed ID for recipe {0}", recipe.name);
    return RecipeId::NotFound;
}

Recipe* RecipeUnlockManager::GetRecipe(const RecipeId& id) const {
    Recipe* recipe = _recipesById.GetOr(id);
    if (!recipe)
        Log::Error("Unable to find cached recipe for ID {0}", id.ToString());
    return recipe;
}

// Adds the gems itself, since `UnlockRecipe` leaves them to its caller.
void RecipeUnlockManager::DEBUG_UnlockRecipe(Recipe& recipe) {
    AppInterface::CurrencyManager->AddGems(recipe.unlockGemsReward);
    UnlockRecipe(recipe);
}

// Skips the level, appliance and ingredient checks. It refreshes the bound properties but does not
// raise `RecipePendingUnlock`.
void RecipeUnlockManager::DEBUG_MarkRecipePending(Recipe& recipe) {
    if (GetRecipeState(recipe) != RecipeUnlockState::Locked)
        return;
    InternalState().pendingUnlockRecipeIds.push_back(GetRecipeId(recipe));
    NotifyStateChanged();
    AnnouncePendingRecipes();
}

// Items that are not appliances are ignored here, unlike in `OnItemAdded`.
void RecipeUnlockManager::OnItemDiscovered(int itemID) {
    if (const ApplianceScript* appliance = ApplianceTemplateOf(itemID))
        RefreshUnlockedRecipes(appliance);
}

// Refreshes for every added item; one that is not an appliance passes null, so only the placed
// appliances are looked at.
void RecipeUnlockManager::OnItemAdded(int itemID, int /*count*/) {
    RefreshUnlockedRecipes(ApplianceTemplateOf(itemID));
}

// The names must match those in the description of the class above, where both properties are
// registered.
void RecipeUnlockManager::AnnouncePendingRecipes() {
    RaisePropertiesChanged({"HasRecipesToUnlock", "PendingUnlockRecipes"});
}
