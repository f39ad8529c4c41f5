#pragma once

#include "game/board/actions/TapToOpenMenu.h"
#include "game/foundation/notifications/NotificationRef.h"
#include "game/kitchen/cooking/ApplianceRecipe.h"
#include "game/menus/overlays/IProgressSource.h"
#include "game/progression/stats/StatRef.h"

class BaseItemScript;
class IRecipeHighlighter;
class ParticleSystem;
class RecipeSet;
class StatModifier;
class StoredItemQuantityView;
struct ItemQuantity;

struct ApplianceState {
    /// Stays set until the dish is claimed.
    bool isCooking = false;
    bool isCookingReady = false;
    int cookingRecipeSetIndex = -1;
    int cookingRecipeIndex = -1;
    DateTime cookFinishTimeUTC;
    NotificationRef notification;
};

/// A board item that cooks one recipe at a time from the pantry, on the game clock.
class ApplianceScript : public TapToOpenMenu::Persisted<ApplianceState>, public IProgressSource {
public:
    // These two only for an appliance that stands in a level. Unloading the level destroys it too.
    static GameStatic<Event<ApplianceScript&>> Created;
    static GameStatic<Event<ApplianceScript&>> Destroyed;
    static GameStatic<Event<ApplianceScript&, Recipe&>> StartedCooking;
    static GameStatic<Event<ApplianceScript&, Recipe&>> FinishedCooking;
    static GameStatic<Event<ApplianceScript&, Recipe&>> ClaimedItem;

    /// Oldest first; none between levels.
    static std::vector<ApplianceScript*> InCurrentLevel();

    // What it offers
    /// Its level, counted from 1.
    int ApplianceLevel() const { return levelIndex.IntValue() + 1; }
    /// Of every set, in menu order.
    std::vector<Recipe*> AllRecipes() const;
    /// Its recipes that are not signature dishes, each with this appliance.
    std::vector<ApplianceRecipe> NormalRecipes() { return RecipesOfKind(false); }
    /// Its signature dishes, each with this appliance.
    std::vector<ApplianceRecipe> SignatureRecipes() { return RecipesOfKind(true); }
    /// The first of its sets that holds the recipe, or null.
    RecipeSet* FindRecipeSet(const Recipe& recipe) const;
    bool HasRecipe(const Recipe& recipe) const { return FindRecipeSet(recipe) != nullptr; }
    /// One of its recipe sets is of signature dishes.
    bool HasSignatureDishes() const;
    /// One that has never been made could be cooked now.
    bool HasCookableSignatureDish();
    std::vector<BaseItemScript*> MissingIngredients(const Recipe& recipe) const;
    bool HasIngredients(const Recipe& recipe) const;

    // Cooking
    /// A dish is cooking or ready to collect.
    bool IsCooking() const { return HasState() && InternalState().isCooking; }
    /// A dish is ready to collect.
    bool IsCookingReady() const { return HasState() && InternalState().isCookingReady; }
    DateTime CookFinishTimeUTC() const { return InternalState().cookFinishTimeUTC; }
    /// Null while it is idle.
    Recipe* CookingRecipe() const { return _cookingRecipe; }
    /// Does nothing while it is busy or an ingredient is short. The menu tests whether the recipe is unlocked.
    void TryToCraft(Recipe& recipe);
    void SkipTime(TimeSpan time);

    TimeSpan TotalTime() const override;
    /// Time left until the dish is ready; zero while idle or ready.
    TimeSpan TimeRemaining() const override;
    bool ExpeditingEnabled() const override { return !disableExpediting; }
    int UsesRemaining() const override { return -1; }
    /// Finishes the cook at once and collects the dish, if the pantry has room.
    void CompleteNow() override;

    void DidTapItemUi() override;
    void OpenMenuAndHighlightRecipe(Recipe& recipe);

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void NotifyStateChanged() override;

    /// Saves hold the cooking recipe by its place in these.
    std::vector<RecipeSet*> recipeSets;
    /// Switched on while it cooks.
    Ref<SceneObject> cookingVfx;
    /// Played when a cook finishes.
    Ref<ParticleSystem> finishCookingVfx;
    // Granted when it comes into play, not for cooking.
    /// The experience that it grants when it comes into play.
    int expReward = 20;
    /// The gold that it grants when it comes into play.
    int goldReward = 100;
    /// The energy that it grants when it comes into play.
    int energyReward = 5;
    /// The gems that it grants when it comes into play.
    int gemReward = 0;
    /// What the recipes' `kitchenScraps` are, once the player has a use for it.
    Ref<BaseItemScript> kitchenScrapItem;
    /// Floats up from the appliance to show the pantry's count of `kitchenScrapItem` when scraps are made.
    Ref<StoredItemQuantityView> kitchenScrapFloater;
    /// Each is switched on by the discovery of the trigger at the same index.
    std::vector<StatModifier*> discoveredItemEffects;
    /// The items whose discovery switches on `discoveredItemEffects`.
    std::vector<Ref<BaseItemScript>> discoveredItemEffectTriggers;
    /// Its level, counted from 0, which recipes' `requiredApplianceLevel` count from 1.
    StatRef levelIndex = StatRef::WithConst(0);
    /// Divides each recipe's cook time.
    StatRef cookSpeed = StatRef::WithConst(1);
    /// Not read by the game yet.
    StatRef goldEarned = StatRef::WithConst(1);
    /// Multiplies the experience of each cook.
    StatRef expEarned = StatRef::WithConst(1);
    /// It travels with the player.
    bool isFoodTruck = true;
    /// A cook cannot be finished early for gems.
    bool disableExpediting = false;
    /// Not read by the game yet.
    bool isUpgradeAppliance = false;

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnUpdate() override;
    std::vector<ApplianceRecipe> RecipesOfKind(bool signature);
    bool IsTimerRunning() const { return IsCooking() && !IsCookingReady(); }
    void TakeIngredients(const Recipe& recipe);
    void ShowTimer(const std::string& uniqueNamePrefix);
    void ScheduleBanner();
    bool IsOutdatedTruck() const;
    void UpdateReadiness();
    void BecomeReady();
    void FinishCooking();
    void DeliverYield(const ItemQuantity& yield);
    void PlaceBeside(const BaseItemScript& itemTemplate);
    void GrantKitchenScraps(const Recipe& recipe);
    void ReturnToIdle();
    Recipe* SavedRecipe() const;
    IRecipeHighlighter* MenuHighlighter() const;
    void UpdateDiscoveryBonuses(int discoveredItemID);

    Recipe* _cookingRecipe = nullptr;
};
