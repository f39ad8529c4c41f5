/*
 * Runs a dish through its whole life on a board item: idle, cooking, ready and claimed. TryToCraft
 * takes the ingredients and fixes a finish time, OnUpdate marks the dish ready once that time has
 * come, and a tap claims it through FinishCooking, which hands out the yields and returns to idle.
 * Two flags in the saved state hold the phase, and _cookingRecipe must be set whenever isCooking
 * is. The pointer itself is not saved: NotifyStateChanged writes it as two indices and LoadState
 * turns them back into a recipe.
 */
#include "game/kitchen/cooking/ApplianceScript.h"

#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Lifetime.h"
#include "game/board/behaviours/Decoration.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/kitchen/cooking/IRecipeHighlighter.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/pantry/ItemStorageCategory.h"
#include "game/kitchen/pantry/Storable.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/pantry/StoredItemQuantityView.h"
#include "game/kitchen/producers/ItemOutput.h"
#include "game/kitchen/recipes/RecipeSet.h"
#include "game/kitchen/trucks/FoodTruckLineup.h"
#include "game/menus/DefaultMenu.h"
#include "game/menus/UIManager.h"
#include "game/menus/debug/DebugMenuScript.h"
#include "game/menus/overlays/ProgressTimerUI.h"
#include "game/menus/overlays/UIScript.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/stats/StatModifier.h"

#include <algorithm>

DESCRIBE_SAVED(ApplianceState)
    .Field("isCooking", &ApplianceState::isCooking)
    .Field("isCookingReady", &ApplianceState::isCookingReady)
    .Field("cookingRecipeSetIndex", &ApplianceState::cookingRecipeSetIndex)
    .Field("cookingRecipeIndex", &ApplianceState::cookingRecipeIndex)
    .Field("cookFinishTimeUTC", &ApplianceState::cookFinishTimeUTC)
    .Field("notification", &ApplianceState::notification);

DESCRIBE(ApplianceScript)
    .Field("recipeSets", &ApplianceScript::recipeSets)
    .Field("cookingVfx", &ApplianceScript::cookingVfx)
    .Field("finishCookingVfx", &ApplianceScript::finishCookingVfx)
    .Field("expReward", &ApplianceScript::expReward)
    .Field("goldReward", &ApplianceScript::goldReward)
    .Field("energyReward", &ApplianceScript::energyReward)
    .Field("gemReward", &ApplianceScript::gemReward)
    .Field("kitchenScrapItem", &ApplianceScript::kitchenScrapItem)
    .Field("kitchenScrapFloater", &ApplianceScript::kitchenScrapFloater)
    .Field("discoveredItemEffects", &ApplianceScript::discoveredItemEffects)
    .Field("discoveredItemEffectTriggers", &ApplianceScript::discoveredItemEffectTriggers)
    .Field("levelIndex", &ApplianceScript::levelIndex)
    .Field("cookSpeed", &ApplianceScript::cookSpeed)
    .Field("goldEarned", &ApplianceScript::goldEarned)
    .Field("expEarned", &ApplianceScript::expEarned)
    .Field("isFoodTruck", &ApplianceScript::isFoodTruck)
    .Field("disableExpediting", &ApplianceScript::disableExpediting)
    .Field("isUpgradeAppliance", &ApplianceScript::isUpgradeAppliance)
    .Property("BaseItem", &ApplianceScript::BaseItem)
    .Property("ApplianceLevel", &ApplianceScript::ApplianceLevel)
    .Property("NormalRecipes", &ApplianceScript::NormalRecipes)
    .Property("SignatureRecipes", &ApplianceScript::SignatureRecipes)
    .Property("HasSignatureDishes", &ApplianceScript::HasSignatureDishes)
    .Property("HasCookableSignatureDish", &ApplianceScript::HasCookableSignatureDish)
    .Property("IsCooking", &ApplianceScript::IsCooking)
    .Property("IsCookingReady", &ApplianceScript::IsCookingReady)
    .Property("CookingRecipe", &ApplianceScript::CookingRecipe)
    .Property("TimeRemaining", &ApplianceScript::TimeRemaining)
    .Method("CompleteNow", &ApplianceScript::CompleteNow);

GameStatic<Event<ApplianceScript&>> ApplianceScript::Created;
GameStatic<Event<ApplianceScript&>> ApplianceScript::Destroyed;
GameStatic<Event<ApplianceScript&, Recipe&>> ApplianceScript::StartedCooking;
GameStatic<Event<ApplianceScript&, Recipe&>> ApplianceScript::FinishedCooking;
GameStatic<Event<ApplianceScript&, Recipe&>> ApplianceScript::ClaimedItem;

namespace {

constexpr const char* AnalyticsSource = "ApplianceScript";
// Staggers the flying ingredients: three of them leave at 0, 0.25 and 0.5 seconds.
constexpr float SecondsBetweenIngredients = 0.25f;
constexpr float BonusLabelDelay = 0.75f;
// Stands for no discovery at all, so that UpdateDiscoveryBonuses matches no trigger and shows no
// label.
constexpr int NoItem = -1;
// A food truck is not tied to one level, so its banner carries this in place of a level's id.
constexpr int AnyLevel = -1;

bool IsFastMode() {
    return DebugMenuScript::Instance && DebugMenuScript::Instance->IsFastMode();
}

/// Scraps are kept from the player until a discovered appliance has a use for them.
bool HasKnownUse(const BaseItemScript& ingredient) {
    // One recipe that uses the ingredient is enough, provided that at least one of the appliances
    // listed for it is discovered.
    for (const auto& [recipe, appliances] : AppInterface::OrderStatusManager->AppliancePrefabsForRecipes) {
        const auto isDiscovered = [](const auto& appliance) { return appliance->BaseItem()->IsDiscovered(); };
        if (recipe->Uses(ingredient.uniqueId) && std::ranges::any_of(appliances, isDiscovered))
            return true;
    }
    return false;
}

} // namespace

std::vector<ApplianceScript*> ApplianceScript::InCurrentLevel() {
    std::vector<ApplianceScript*> appliances;
    if (!GameLevel::Current() || !GameLevel::Current()->World())
        return appliances;
    for (const BaseItemScript* item : GameLevel::Current()->World()->GetAllItems()) {
        if (auto* appliance = item->GetComponent<ApplianceScript>())
            appliances.push_back(appliance);
    }
    return appliances;
}

void ApplianceScript::OnStart() {
    if (BaseItem()->Level())
        Created.Raise(*this);
    // Switches on the bonuses whose triggers were discovered earlier, without labels; the
    // subscription then handles those found while the appliance is in play.
    UpdateDiscoveryBonuses(NoItem);
    AppInterface::CompendiumManager->ItemDiscovered.Subscribe(this, &ApplianceScript::UpdateDiscoveryBonuses);
}

void ApplianceScript::OnDestroyed() {
    // Asks whether a level was set, not whether it is still there, because the appliance is also
    // destroyed when its level unloads.
    if (BaseItem() && BaseItem()->Level().WasSet())
        Destroyed.Raise(*this);
}

void ApplianceScript::OnUpdate() {
    // Readiness comes first, so the cooking effect goes off in the same update that finishes the
    // dish.
    UpdateReadiness();
    if (cookingVfx)
        cookingVfx->SetActive(IsTimerRunning());
}

std::vector<Recipe*> ApplianceScript::AllRecipes() const {
    std::vector<Recipe*> recipes;
    for (const RecipeSet* set : recipeSets) {
        for (const auto& recipe : set->recipes)
            recipes.push_back(recipe.get());
    }
    return recipes;
}

// Makes a new list at each call, with every entry pointing back at this appliance, so the entries
// should not be kept longer than it lives.
std::vector<ApplianceRecipe> ApplianceScript::RecipesOfKind(bool signature) {
    std::vector<ApplianceRecipe> recipes;
    for (const RecipeSet* set : recipeSets) {
        if (set->isSignatureDishSet != signature)
            continue;
        for (const auto& recipe : set->recipes)
            recipes.push_back({recipe.get(), this});
    }
    return recipes;
}

RecipeSet* ApplianceScript::FindRecipeSet(const Recipe& recipe) const {
    const auto found = std::ranges::find_if(recipeSets, [&](const RecipeSet* set) { return set->Contains(recipe); });
    return found == recipeSets.end() ? nullptr : *found;
}

bool ApplianceScript::HasSignatureDishes() const {
    return std::ranges::any_of(recipeSets, &RecipeSet::isSignatureDishSet);
}

bool ApplianceScript::HasCookableSignatureDish() {
    // Once the main yield has been discovered, the dish no longer counts, however many ingredients
    // are in stock.
    return std::ranges::any_of(SignatureRecipes(), [](const ApplianceRecipe& dish) {
        return dish.IsUnlocked() && dish.Recipe->HasIngredients() &&
               !dish.Recipe->MainYieldQuantity().Item->IsDiscovered();
    });
}

std::vector<BaseItemScript*> ApplianceScript::MissingIngredients(const Recipe& recipe) const {
    std::vector<BaseItemScript*> missing;
    for (const ItemQuantity& ingredient : recipe.IngredientQuantities()) {
        if (!ingredient.HasQuantity())
            missing.push_back(ingredient.Item);
    }
    return missing;
}

bool ApplianceScript::HasIngredients(const Recipe& recipe) const {
    return recipe.HasIngredients();
}

// Starts a cook. IsCooking stays true for a ready dish, so nothing new can start until that one is
// claimed. _cookingRecipe has to be set before the timer and the banner, which both read its main
// yield, and the finish time before the banner, which is due at that moment. NotifyStateChanged
// comes last so that it covers the scheduled banner as well.
void ApplianceScript::TryToCraft(Recipe& recipe) {
    if (IsCooking() || !HasIngredients(recipe))
        return;
    TakeIngredients(recipe);
    SoundManager::Play(&SoundManager::WorkerSound);

    ApplianceState& state = InternalState();
    state.isCooking = true;
    state.isCookingReady = false;
    // A fixed moment, not a countdown: a ten-minute cook begun at 12:00 is due at 12:10 whether or
    // not updates run in between. A later change of cook speed does not move it.
    state.cookFinishTimeUTC = GameTime::Now() + recipe.CookTimeSpan(cookSpeed.Value());
    _cookingRecipe = &recipe;

    // An appliance called "Pizza Oven" gets the prefix "PizzaOvenAppliance".
    ShowTimer(Strings::Replace(BaseItem()->displayName, " ", "") + "Appliance");
    StartedCooking.Raise(*this, recipe);
    ScheduleBanner();
    NotifyStateChanged();
}

void ApplianceScript::TakeIngredients(const Recipe& recipe) {
    float delay = 0;
    for (const auto& [ingredient, count] : recipe.IngredientQuantities()) {
        // An ingredient with a count of zero takes nothing from storage, yet it still flies across
        // and is logged.
        if (count > 0)
            AppInterface::StoredItemManager->RemoveItemID(ingredient->uniqueId, count);
        AppInterface::UIManager->SpawnItemDooberFromPantry(&Owner(), *ingredient, delay);
        CustomEvents::LogItemSpent(AnalyticsSource, ingredient, BaseItem().Get(), count);
        delay += SecondsBetweenIngredients;
    }
}

void ApplianceScript::ShowTimer(const std::string& uniqueNamePrefix) {
    BaseItem()->UI()->ShowProgressUI(true, this, _cookingRecipe->MainYieldQuantity().Item, uniqueNamePrefix);
}

// Reads the finish time and the recipe from the current cook, so both must be in place before the
// call. ReturnToIdle clears the notification again.
void ApplianceScript::ScheduleBanner() {
    const BaseItemScript& item = *BaseItem();
    QueuedNotification banner;
    banner.text = "Finished cooking! Check the " + item.displayName + ".";
    banner.requiredTime = CookFinishTimeUTC();
    banner.targetItemPrefab = item.uniqueId;
    banner.targetItemInstance = item.instanceID;
    // An appliance that is not a food truck must stand in a level here, since the level's id is
    // read without a test.
    banner.targetLevel = isFoodTruck ? AnyLevel : item.Level()->unlockId;
    banner.yieldItemId = _cookingRecipe->MainYieldQuantity().Item->uniqueId;
    InternalState().notification.Schedule(std::move(banner));
}

bool ApplianceScript::IsOutdatedTruck() const {
    return isFoodTruck && FoodTruckLineup::IsOnTheRoad(BaseItem()->instanceID);
}

void ApplianceScript::UpdateReadiness() {
    // A truck's copy from an earlier visit is about to be replaced, and its dish may have been claimed elsewhere.
    if (IsTimerRunning() && (GameTime::Now() >= CookFinishTimeUTC() || IsFastMode()) && !IsOutdatedTruck())
        BecomeReady();
}

// Setting the flag stops the timer, so later updates do not come back here for the same dish.
// isCooking is left set, which keeps the appliance busy until the claim. The state is passed on
// before listeners hear of the finish.
void ApplianceScript::BecomeReady() {
    InternalState().isCookingReady = true;
    BaseItem()->Renderer()->SpawnTappableEffect();
    NotifyStateChanged();
    FinishedCooking.Raise(*this, *_cookingRecipe);
}

// Claims a ready dish; in any other phase it does nothing. _cookingRecipe is kept until the end,
// because the yields, the experience and the event all need the recipe.
void ApplianceScript::FinishCooking() {
    if (!IsCookingReady())
        return;
    Recipe& recipe = *_cookingRecipe;
    // Tests room for all the yields together before anything is granted. When they don't fit, the
    // method returns with the state untouched, so the dish stays ready and can be claimed by a
    // later tap.
    if (!AppInterface::StoredItemManager->HasRoomForAllItems(recipe.yields, recipe.yieldCounts)) {
        StoredItemManager::ShowStorageFullQuestion();
        return;
    }

    if (finishCookingVfx)
        finishCookingVfx->Play();
    BaseItem()->Renderer()->ClearEffect();
    BaseItem()->UI()->ShowProgressUI(false);
    // A recipe worth 12 experience with a multiplier of 1.1 comes to 13.2 and grants 13.
    const int experience = Maths::RoundToInt(expEarned.Value() * static_cast<float>(recipe.expOnCraft));
    AppInterface::UIManager->SpawnExpDoobers(Owner().Position(), 0, experience);
    SoundManager::Play(&SoundManager::Collect);

    for (const ItemQuantity& yield : recipe.YieldQuantities())
        DeliverYield(yield);
    // Comes after the yields, so scraps take only the room that the dish has left over.
    GrantKitchenScraps(recipe);

    // Listeners to ClaimedItem find the appliance idle already. The pointer is cleared before
    // NotifyStateChanged, which derives the saved indices from it and so records that no recipe is
    // cooking.
    ReturnToIdle();
    ClaimedItem.Raise(*this, recipe);
    _cookingRecipe = nullptr;
    NotifyStateChanged();
}

void ApplianceScript::DeliverYield(const ItemQuantity& yield) {
    BaseItemScript& dish = *yield.Item;
    // Storable items and decorations go to the pantry as one stack; anything else is put on the
    // board one piece at a time.
    if (dish.GetComponent<Storable>() || dish.GetComponent<Decoration>()) {
        AppInterface::UIManager->SpawnItemDooberToPantry(Owner().Position(), dish);
        AppInterface::StoredItemManager->AddItemID(dish.uniqueId, yield.Count);
        AppInterface::CompendiumManager->GainedItem(dish.uniqueId);
    } else {
        for (int i = 0; i < yield.Count; ++i)
            PlaceBeside(dish);
    }
    CustomEvents::LogItemGained(AnalyticsSource, BaseItem(), &dish, yield.Count);
}

void ApplianceScript::PlaceBeside(const BaseItemScript& itemTemplate) {
    const auto cell = ItemOutput::FindCell(*BaseItem(), itemTemplate);
    // Having no free cell and failing to place the item end the same way, so a piece that can't be
    // put down is still handed to Overflow.
    if (!cell || !ItemOutput::Place(*BaseItem(), itemTemplate, *cell))
        ItemOutput::Overflow(*BaseItem(), itemTemplate);
}

// Scraps are a bonus that never holds up a claim: what does not fit is dropped without a message.
void ApplianceScript::GrantKitchenScraps(const Recipe& recipe) {
    if (!kitchenScrapItem || !HasKnownUse(*kitchenScrapItem))
        return;
    int scraps = recipe.kitchenScraps;
    // With 5 scraps and room for 3, the player gets 3. A full category gives 0 and ends the method
    // before the floater appears. Without a limit the recipe's full amount is granted.
    if (const ItemStorageCategoryLimit* limit = StoredItemManager::LimitOf(kitchenScrapItem))
        scraps = std::min(scraps, AppInterface::StoredItemManager->GetEmptySpaceForCategory(*limit));
    if (scraps <= 0)
        return;

    AppInterface::StoredItemManager->AddItemID(kitchenScrapItem->uniqueId, scraps);
    if (kitchenScrapFloater)
        Instantiate(kitchenScrapFloater, {Owner().Position()})->PopulateFromStorage(*kitchenScrapItem, true, true);
}

// Resets the flags and the notification but leaves _cookingRecipe and the saved indices alone.
// Callers must see that the pointer is null and then call NotifyStateChanged.
void ApplianceScript::ReturnToIdle() {
    ApplianceState& state = InternalState();
    state.isCooking = false;
    state.isCookingReady = false;
    state.notification.Clear();
}

// Moves the finish time closer and leaves the change of phase to the next update. Skipping 15
// minutes with 10 left puts the finish 5 minutes in the past, which simply counts as due.
void ApplianceScript::SkipTime(TimeSpan time) {
    if (!IsTimerRunning())
        return;
    InternalState().cookFinishTimeUTC = CookFinishTimeUTC() - time;
    NotifyStateChanged();
}

TimeSpan ApplianceScript::TotalTime() const {
    // Still gives the full time for a ready dish, as IsCooking covers that phase too. The recipe
    // is read without a test, relying on LoadState to end a cook whose recipe it can't find.
    return IsCooking() ? _cookingRecipe->CookTimeSpan(cookSpeed.Value()) : TimeSpan::Zero;
}

TimeSpan ApplianceScript::TimeRemaining() const {
    return IsTimerRunning() ? CookFinishTimeUTC() - GameTime::Now() : TimeSpan::Zero;
}

// Drives the remaining phases in one call. The skip makes the dish due now, and BecomeReady is
// called directly because FinishCooking refuses a dish that is not ready and the next update would
// come too late. For a dish that is ready already, the first two steps do nothing. If the pantry
// lacks room, the dish is left ready.
void ApplianceScript::CompleteNow() {
    SkipTime(TimeRemaining());
    if (IsTimerRunning())
        BecomeReady();
    FinishCooking();
}

// What a tap does depends on the phase: it claims a ready dish, opens the menu of an idle
// appliance, and while cooking offers to expedite if there is a timer and expediting is allowed.
void ApplianceScript::DidTapItemUi() {
    if (IsCookingReady())
        FinishCooking();
    else if (!IsCooking())
        UntypedPersistedTapToOpenMenu::DidTapItemUi();
    else if (ProgressTimerUI* timer = BaseItem()->UI()->ProgressTimerUIInstance; timer && ExpeditingEnabled())
        timer->InitiateExpedite();

    // Not tied to the branch taken above: it applies whenever a created menu can highlight
    // recipes.
    if (IRecipeHighlighter* menu = MenuHighlighter())
        menu->HighlightDesiredRecipe();
}

// Acts as a plain tap first, so a busy appliance claims or expedites here as well. The tap already
// highlights what customers want; the given recipe is highlighted after that, so its request is
// the last one made.
void ApplianceScript::OpenMenuAndHighlightRecipe(Recipe& recipe) {
    DidTapItemUi();
    if (IRecipeHighlighter* menu = MenuHighlighter())
        menu->HighlightRecipe(recipe);
}

IRecipeHighlighter* ApplianceScript::MenuHighlighter() const {
    return CreatedMenu() ? CreatedMenu()->GetComponent<IRecipeHighlighter>() : nullptr;
}

// The base class fills in the state first, since both the flags and the indices are read from it.
// The timer display is then restored for a dish that is cooking or ready. If the saved place no
// longer leads to a recipe, the cook is dropped and the idle state recorded, which keeps isCooking
// from being set without a recipe.
void ApplianceScript::LoadState(const Value& loadedState) {
    RecordKeeper::LoadState(loadedState);
    _cookingRecipe = IsCooking() ? SavedRecipe() : nullptr;
    if (_cookingRecipe) {
        ShowTimer({});
    } else if (IsCooking()) {
        Log::Error("{0} was cooking recipe {1} of set {2}, which it no longer has.", BaseItem()->displayName,
                   InternalState().cookingRecipeIndex, InternalState().cookingRecipeSetIndex);
        ReturnToIdle();
        NotifyStateChanged();
    }
}

// Both indices are checked against the present sets, which may have become shorter since the save.
// They are positions, so inserting or reordering recipes makes an existing save point at a
// different dish.
Recipe* ApplianceScript::SavedRecipe() const {
    const int setIndex = InternalState().cookingRecipeSetIndex;
    if (setIndex < 0 || setIndex >= CountOf(recipeSets))
        return nullptr;
    const auto& recipes = recipeSets[setIndex]->recipes;
    const int index = InternalState().cookingRecipeIndex;
    return index >= 0 && index < CountOf(recipes) ? recipes[index].get() : nullptr;
}

// Works out the saved place from _cookingRecipe every time, so that pointer must be up to date
// before the call. Both indices stay at -1 when no set holds the recipe.
void ApplianceScript::NotifyStateChanged() {
    ApplianceState& state = InternalState();
    state.cookingRecipeSetIndex = -1;
    state.cookingRecipeIndex = -1;
    for (int setIndex = 0; setIndex < CountOf(recipeSets); ++setIndex) {
        // The search runs on after a match, so for a recipe in sets 0 and 2 the place in set 2 is
        // saved. SavedRecipe gets the same recipe from it.
        if (const int index = recipeSets[setIndex]->IndexOf(_cookingRecipe); index >= 0) {
            state.cookingRecipeSetIndex = setIndex;
            state.cookingRecipeIndex = index;
        }
    }
    RecordKeeper::NotifyStateChanged();
}

void ApplianceScript::UpdateDiscoveryBonuses(int discoveredItemID) {
    // Pairs the lists by index and stops at the shorter one: with three effects and two triggers,
    // the third effect is never switched on.
    for (size_t i = 0; i < std::min(discoveredItemEffects.size(), discoveredItemEffectTriggers.size()); ++i) {
        const BaseItemScript& trigger = *discoveredItemEffectTriggers[i];
        if (!trigger.IsDiscovered())
            continue;
        const Ref<StatModifier> bonus = discoveredItemEffects[i];
        // Sets the count instead of adding to it, so running this again for each new discovery
        // does not stack the bonus.
        bonus->SetActiveCount(1);
        // The label appears just for the item found now, not for bonuses that were on before.
        if (trigger.uniqueId == discoveredItemID)
            bonus->SpawnEffectLabel(Owner().Position(), BonusLabelDelay);
    }
}
