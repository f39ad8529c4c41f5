#pragma once

#include "game/foundation/binding/PropertyRef.h"
#include "game/menus/DefaultMenu.h"

class CustomerOrderView;
class Recipe;

/// Lists the pending recipes, and shows the one that was just collected.
class RecipeUnlockWindow : public DefaultMenu {
public:
    /// The window shows the recipe just collected rather than the list.
    bool IsViewingUnlockedRecipe() const { return _isViewingUnlockedRecipe; }
    void SetIsViewingUnlockedRecipe(bool isViewing);
    /// The recipe just collected and shown; empty on the list.
    Recipe* ActiveRecipe() const { return _activeRecipe; }
    void SetActiveRecipe(Recipe* recipe);
    /// Goes back to the list.
    void ReturnToRecipes();

    /// Shows the recipe just collected.
    Ref<CustomerOrderView> recipeRewardView;

private:
    Recipe* _activeRecipe = nullptr;
    bool _isViewingUnlockedRecipe = false;
};

/// The button that collects one pending recipe and its gems.
class NewRecipeUnlockAction : public Component {
public:
    /// Collects the button's recipe, if it is pending, with its gems, and shows it.
    void Activate();

    /// Where the button's recipe is read from, usually the view's value.
    PropertyRef recipeProperty{this};
};

/// The button on a pending recipe's card that leads to the unlock window.
class ApplianceRecipeUnlockButtonAction : public Component {
public:
    /// Closes the windows and opens the unlock window.
    void Activate();
};
