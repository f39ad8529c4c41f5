/*
 * Switches the window between the list of pending recipes and the one just collected. The collect
 * button unlocks its recipe and then hands it to the window, whose reward view is given
 * `ReturnToRecipes` as the way back to the list.
 */
#include "game/kitchen/recipes/RecipeUnlockWindow.h"

#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/customers/CustomerOrderView.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(RecipeUnlockWindow)
    .Field("recipeRewardView", &RecipeUnlockWindow::recipeRewardView, FieldFlags::Required)
    .Property("IsViewingUnlockedRecipe", &RecipeUnlockWindow::IsViewingUnlockedRecipe,
              &RecipeUnlockWindow::SetIsViewingUnlockedRecipe)
    .Property("ActiveRecipe", &RecipeUnlockWindow::ActiveRecipe, &RecipeUnlockWindow::SetActiveRecipe)
    .Method("ReturnToRecipes", &RecipeUnlockWindow::ReturnToRecipes);

DESCRIBE(NewRecipeUnlockAction)
    .Field("recipeProperty", &NewRecipeUnlockAction::recipeProperty)
    .Method("Activate", &NewRecipeUnlockAction::Activate);

DESCRIBE(ApplianceRecipeUnlockButtonAction).Method("Activate", &ApplianceRecipeUnlockButtonAction::Activate);

// The exchange stores the new value and returns the old one, so listeners hear only of real
// changes.
void RecipeUnlockWindow::SetIsViewingUnlockedRecipe(bool isViewing) {
    if (std::exchange(_isViewingUnlockedRecipe, isViewing) != isViewing)
        RaisePropertyChanged("IsViewingUnlockedRecipe");
}

// The reward view is filled before listeners are told. Null leaves its old contents in place.
void RecipeUnlockWindow::SetActiveRecipe(Recipe* recipe) {
    _activeRecipe = recipe;
    if (recipe)
        recipeRewardView->Populate(*recipe, Weak(this, &RecipeUnlockWindow::ReturnToRecipes));
    RaisePropertyChanged("ActiveRecipe");
}

void RecipeUnlockWindow::ReturnToRecipes() {
    SetIsViewingUnlockedRecipe(false);
    SetActiveRecipe(nullptr);
}

void NewRecipeUnlockAction::Activate() {
    Recipe& recipe = *recipeProperty.GetValue<Ref<Recipe>>();
    // Keeps a second press from paying the gems again; the recipe is still shown below.
    if (!recipe.IsUnlocked()) {
        AppInterface::UIManager->SpawnGemDoobers(Owner().Position(), 0, recipe.unlockGemsReward, true);
        AppInterface::RecipeUnlockManager->UnlockRecipe(recipe);
    }
    if (auto* window = AppInterface::UIManager->GetMenuOfType<RecipeUnlockWindow>()) {
        SoundManager::Play(&SoundManager::Collect);
        window->SetIsViewingUnlockedRecipe(true);
        window->SetActiveRecipe(&recipe);
    }
}

void ApplianceRecipeUnlockButtonAction::Activate() {
    // Closing comes first, since afterwards it could take the newly opened window with it.
    AppInterface::UIManager->CloseAllNonOverlayWindows();
    AppInterface::UIManager->ShowRecipeUnlockWindow();
}
