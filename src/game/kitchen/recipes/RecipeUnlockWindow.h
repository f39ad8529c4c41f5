#pragma once

#include "game/foundation/binding/PropertyRef.h"
#include "game/menus/DefaultMenu.h"

class CustomerOrderView;
class Recipe;

/// Lists the pending recipes, and shows the one that was just collected.
class RecipeUnlockWindow : public DefaultMenu {
public:
    bool IsViewingUnlockedRecipe() const { return _isViewingUnlockedRecipe; }
    void SetIsViewingUnlockedRecipe(bool isViewing);
    Recipe* ActiveRecipe() const { return _activeRecipe; }
    void SetActiveRecipe(Recipe* recipe);
    void ReturnToRecipes();

    Ref<CustomerOrderView> recipeRewardView;

private:
    Recipe* _activeRecipe = nullptr;
    bool _isViewingUnlockedRecipe = false;
};

/// The button that collects one pending recipe and its gems.
class NewRecipeUnlockAction : public Component {
public:
    void Activate();

    PropertyRef recipeProperty{this};
};

/// The button on a pending recipe's card that leads to the unlock window.
class ApplianceRecipeUnlockButtonAction : public Component {
public:
    void Activate();
};
