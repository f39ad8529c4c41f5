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
    const Ref<ApplianceScript>& Appliance() const { return _appliance; }

    void UpdateUI();
    void CreateCraftingMenus();
    void UpdateSigDishBadge();
    void UpdateBoostBanner();
    /// Shows the recipe on the detail card.
    void SetSelectedRecipe(Recipe& recipe);

    void HighlightRecipe(const Recipe& recipe) override;
    void HighlightDesiredRecipe() override;
    void RecipesButtonPressed();

    Ref<SceneObject> recipesParent;
    Ref<SceneObject> signatureRecipesParent;
    /// With a detail card, the other cards only pick a recipe.
    Ref<CraftingRecipeView> selectedRecipeView;
    Ref<CraftingRecipeView> recipeViewPrefab;
    Ref<CraftingRecipeView> signatureRecipeViewPrefab;
    Ref<TabbedView> tabView;
    Ref<Text> titleText;
    Ref<SceneObject> sigDishBadgeObject;
    Ref<SceneObject> boostBanner;
    Ref<SceneObject> boostBannerSig;

private:
    void AddCard(Recipe& recipe, bool isSignatureDish);
    void HighlightFirst(FunctionRef<bool(const Recipe&)> matches);

    Ref<ApplianceScript> _appliance;
    OrderedMap<const Recipe*, Ref<CraftingRecipeView>> _recipeViews;
    RecipePointer _pointer;
};
