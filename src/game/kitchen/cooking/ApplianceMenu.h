#pragma once

#include "core/containers/OrderedMap.h"
#include "game/board/panels/ItemTapMenu.h"
#include "game/kitchen/cooking/IRecipeHighlighter.h"
#include "game/kitchen/cooking/RecipePointer.h"

class ApplianceScript;
class CraftingRecipeView;
class TabbedView;
class Text;

/// An idle appliance's window: a card for each recipe, with the signature dishes on a tab of their own.
class ApplianceMenu : public ItemTapMenu, public IRecipeHighlighter {
public:
    void OpenWithItem(BaseItemScript& item) override;
    void CloseMenu() override;
    /// The appliance whose window this is.
    const Ref<ApplianceScript>& Appliance() const { return _appliance; }

    void UpdateUI();
    void CreateCraftingMenus();
    void UpdateSigDishBadge();
    void UpdateBoostBanner();
    /// Shows the recipe on the detail card.
    void SetSelectedRecipe(Recipe& recipe);

    void HighlightRecipe(const Recipe& recipe) override;
    void HighlightDesiredRecipe() override;
    /// Opens the compendium at this appliance's recipes; closes the window if the appliance is gone.
    void RecipesButtonPressed();

    /// A card for each normal recipe is made under this.
    Ref<SceneObject> recipesParent;
    /// A card for each signature dish is made under this.
    Ref<SceneObject> signatureRecipesParent;
    /// With a detail card, the other cards only pick a recipe.
    Ref<CraftingRecipeView> selectedRecipeView;
    /// The card made for each normal recipe.
    Ref<CraftingRecipeView> recipeViewPrefab;
    /// The card made for each signature dish.
    Ref<CraftingRecipeView> signatureRecipeViewPrefab;
    /// Tabs of normal recipes and signature dishes; the tab buttons are hidden when there are no signature dishes.
    Ref<TabbedView> tabView;
    /// Shows the appliance's display name.
    Ref<Text> titleText;
    /// Shown while an unlocked signature dish has all its ingredients.
    Ref<SceneObject> sigDishBadgeObject;
    /// Shown while a speed boost is running, on the normal recipes' tab.
    Ref<SceneObject> boostBanner;
    /// The same on the signature dishes' tab.
    Ref<SceneObject> boostBannerSig;

private:
    void AddCard(Recipe& recipe, bool isSignatureDish);
    void HighlightFirst(FunctionRef<bool(const Recipe&)> matches);

    Ref<ApplianceScript> _appliance;
    OrderedMap<const Recipe*, Ref<CraftingRecipeView>> _recipeViews;
    RecipePointer _pointer;
};
