/*
 * Fills an appliance's window with recipe cards and points the player at one of them. Opening
 * binds the appliance and builds the cards, and each change of its level builds them again until
 * the window closes. The map from recipe to card is filled during that build, and both selection
 * and highlighting look cards up in it, so they work on the cards of the latest build. The detail
 * card, tab view, badge and boost banners are optional, and each use tests for them first.
 */
#include "game/kitchen/cooking/ApplianceMenu.h"

#include "core/reflection/Describe.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/cards/CraftingRecipeView.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/recipes/RecipeSet.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/menus/widgets/TabbedView.h"
#include "game/progression/compendium/CompendiumMenu.h"
#include "game/progression/stats/PlayerStatsManager.h"

#include <algorithm>

DESCRIBE(ApplianceMenu)
    .Field("recipesParent", &ApplianceMenu::recipesParent, FieldFlags::Required)
    .Field("signatureRecipesParent", &ApplianceMenu::signatureRecipesParent, FieldFlags::Required)
    .Field("selectedRecipeView", &ApplianceMenu::selectedRecipeView)
    .Field("recipeViewPrefab", &ApplianceMenu::recipeViewPrefab, FieldFlags::Required)
    .Field("signatureRecipeViewPrefab", &ApplianceMenu::signatureRecipeViewPrefab, FieldFlags::Required)
    .Field("tabView", &ApplianceMenu::tabView)
    .Field("titleText", &ApplianceMenu::titleText, FieldFlags::Required)
    .Field("sigDishBadgeObject", &ApplianceMenu::sigDishBadgeObject)
    .Field("boostBanner", &ApplianceMenu::boostBanner)
    .Field("boostBannerSig", &ApplianceMenu::boostBannerSig)
    .Property("Appliance", &ApplianceMenu::Appliance)
    .Method("RecipesButtonPressed", &ApplianceMenu::RecipesButtonPressed);

void ApplianceMenu::OpenWithItem(BaseItemScript& item) {
    ItemTapMenu::OpenWithItem(item);
    AppInterface::RecipeUnlockManager->RefreshUnlockedRecipes();
    // Must be set before UpdateUI, which reads the recipes from it.
    _appliance = item.RequireComponent<ApplianceScript>();
    UpdateUI();
    // CloseMenu takes this subscription back, so a closed window is not rebuilt by a later
    // upgrade.
    _appliance->levelIndex.SubscribeToValueChanged(this, &ApplianceMenu::UpdateUI);
}

void ApplianceMenu::CloseMenu() {
    SoundManager::Play(&SoundManager::MenuTap);
    if (_appliance)
        _appliance->levelIndex.UnsubscribeFromValueChanged(this);
    ItemTapMenu::CloseMenu();
}

void ApplianceMenu::UpdateUI() {
    titleText->SetText(Item()->displayName);
    CreateCraftingMenus();
    UpdateSigDishBadge();
    UpdateBoostBanner();
}

// Builds every card anew. The map is cleared along with the old cards, so that no later lookup
// returns a destroyed one.
void ApplianceMenu::CreateCraftingMenus() {
    TransformUtil::DestroyChildren(*recipesParent);
    TransformUtil::DestroyChildren(*signatureRecipesParent);
    _recipeViews.Clear();
    if (tabView) {
        tabView->Owner().SetActive(true);
        tabView->EnableAllTabs();
    }

    for (const RecipeSet* set : _appliance->recipeSets) {
        for (const auto& recipe : set->recipes)
            AddCard(*recipe, set->isSignatureDishSet);
    }

    if (tabView) {
        tabView->UpdateAllTabs();
        // The parent of the first button is switched, not the button itself, so everything under
        // that parent goes with it.
        tabView->tabButtons.at(0)->Owner().Parent()->SetActive(_appliance->HasSignatureDishes());
    }
}

void ApplianceMenu::AddCard(Recipe& recipe, bool isSignatureDish) {
    CraftingRecipeView* card = isSignatureDish ? Instantiate(signatureRecipeViewPrefab, signatureRecipesParent)
                                               : Instantiate(recipeViewPrefab, recipesParent);
    // With a detail card, a tap merely selects, so a card must accept taps even while ingredients
    // are short.
    card->CanClickWithoutIngredients = static_cast<bool>(selectedRecipeView);
    card->PopulateCrafting(recipe, _appliance);
    _recipeViews[&recipe] = card;
    if (selectedRecipeView)
        card->CraftDelegate = Weak(this, [this, &recipe] { SetSelectedRecipe(recipe); });
}

void ApplianceMenu::SetSelectedRecipe(Recipe& recipe) {
    if (!selectedRecipeView)
        return;
    selectedRecipeView->PopulateCrafting(recipe, _appliance);
    // The detail card is filled in any case; a recipe without a card in the map just leaves no
    // button selected.
    const Ref<CraftingRecipeView> card = _recipeViews.GetOr(&recipe);
    if (card && card->craftButton)
        card->craftButton->Select();
}

void ApplianceMenu::UpdateSigDishBadge() {
    if (!sigDishBadgeObject)
        return;
    // Looser than HasCookableSignatureDish: a dish that was already discovered still lights the
    // badge here.
    const auto canCook = [](const ApplianceRecipe& dish) { return dish.IsUnlocked() && dish.Recipe->HasIngredients(); };
    sigDishBadgeObject->SetActive(std::ranges::any_of(_appliance->SignatureRecipes(), canCook));
}

void ApplianceMenu::UpdateBoostBanner() {
    for (SceneObject* banner : {boostBanner.Get(), boostBannerSig.Get()}) {
        if (banner)
            banner->SetActive(AppInterface::PlayerStatsManager->SpeedBoostActive());
    }
}

void ApplianceMenu::HighlightRecipe(const Recipe& recipe) {
    // Compares addresses, so a different recipe object with equal contents does not match.
    HighlightFirst([&](const Recipe& candidate) { return &candidate == &recipe; });
}

void ApplianceMenu::HighlightDesiredRecipe() {
    HighlightFirst([](const Recipe& recipe) {
        // The list of customers can hold empty entries, hence the test before the desired item is
        // read.
        return std::ranges::any_of(NPCTrader::Customers, [&](const Ref<NPCTrader>& customer) {
            return customer && recipe.Yields(customer->desiredItem->uniqueId);
        });
    });
}

// Stops at the first match in the map's order, so one card at most gets the pointer. A recipe that
// is in none of the appliance's sets is passed over, because its set decides which tab to open.
// The tab is switched before pointing, so that the card's own tab is the current one by then.
void ApplianceMenu::HighlightFirst(FunctionRef<bool(const Recipe&)> matches) {
    for (const auto& [recipe, card] : _recipeViews) {
        const RecipeSet* set = _appliance->FindRecipeSet(*recipe);
        if (!set || !matches(*recipe))
            continue;
        if (tabView)
            tabView->SetCurrentTab(set->isSignatureDishSet ? RecipeTab::Signature : RecipeTab::Normal);
        _pointer.PointAt(card->Owner(), card->craftButton);
        return;
    }
}

void ApplianceMenu::RecipesButtonPressed() {
    // The appliance may be gone, merged or sold, while its window is open.
    if (!_appliance)
        return CloseMenu();
    const Ref<CompendiumMenu> compendium = AppInterface::UIManager->ShowCompendiumMenu(true);
    compendium->RenderAppliance(*_appliance);
}
