#pragma once

#include "core/containers/OrderedMap.h"
#include "core/containers/OrderedSet.h"
#include "game/foundation/persistence/PersistedObject.h"
#include "game/kitchen/recipes/RecipeId.h"

class ApplianceScript;
class Recipe;
class RecipeSet;

enum class RecipeUnlockState {
    Locked,
    /// Waits for the player to collect it.
    Pending,
    Unlocked,
};

struct RecipeUnlockManagerState {
    std::vector<RecipeId> pendingUnlockRecipeIds;
    OrderedSet<RecipeId> unlockedRecipeIds;
};

/// Keeps each recipe's unlock state, and moves it forward as the player levels up and finds ingredients.
class RecipeUnlockManager : public PersistedManager<RecipeUnlockManagerState> {
public:
    void Initialize() override;
    void LoadDefaultState() override;

    RecipeUnlockState GetRecipeState(const Recipe& recipe) const;
    /// Some recipe waits to be collected.
    bool HasRecipesToUnlock() const;
    /// The recipes that wait to be collected.
    std::vector<Recipe*> PendingUnlockRecipes() const;
    bool MeetsUnlockRequirements(const Recipe& recipe, const ApplianceScript* appliance) const;

    /// Looks at the locked recipes of this level's appliances, and of one more that need not be placed yet.
    void RefreshUnlockedRecipes(const ApplianceScript* newlyUnlockedAppliance = nullptr);
    /// The caller grants the gems.
    void UnlockRecipe(Recipe& recipe);

    // What no appliance offers is logged, and gives `NotFound` or null.
    RecipeId GetRecipeId(const Recipe& recipe) const;
    Recipe* GetRecipe(const RecipeId& id) const;

    void DEBUG_UnlockRecipe(Recipe& recipe);
    void DEBUG_MarkRecipePending(Recipe& recipe);

    Event<Recipe&> RecipeUnlocked;
    /// Also raised for a recipe that unlocked by itself.
    Event<Recipe&> RecipePendingUnlock;

private:
    void OnItemDiscovered(int itemID);
    void OnItemAdded(int itemID, int count);
    bool TryToAdvance(const Recipe& recipe, const RecipeSet& set, const ApplianceScript& appliance);
    void AnnouncePendingRecipes();

    OrderedMap<RecipeId, Recipe*> _recipesById;
    OrderedMap<const Recipe*, RecipeId> _recipeIdsByRecipe;
};
