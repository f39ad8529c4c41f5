#pragma once

#include "game/menus/DefaultMenu.h"

class ApplianceScript;
class BaseItemScript;
class CraftingItemView;
class CraftingRecipeView;
class MissingItemWindow;
class ObtainUseViewText;
class ObtainingAndUsageInfo;
class ScrollView;
class TabbedView;
class Text;

/// The book of items: tabs of merge chains, the recipes of each appliance, and a page for each item.
class CompendiumMenu : public DefaultMenu {
public:
    using ItemPredicate = FunctionRef<bool(const BaseItemScript&)>;

    void RenderMainView();
    void RenderAppliance(ApplianceScript& appliance);
    /// How the item is obtained and what it is used for.
    void RenderItem(BaseItemScript& item);
    /// Goes to its place in a chain, or to its page if it is in none. May be called before the window starts.
    void ScrollToItem(BaseItemScript& targetItem);
    /// Goes to the first matching item of that tab, if there is one.
    bool ScrollToItem(ItemPredicate predicate, int tabIndex);
    void CloseOnBackButton() { backButtonClose = true; }
    void ShowMissingItem(BaseItemScript& item);

    /// Opens the page of that item.
    void ItemViewClicked(BaseItemScript& item) { RenderItem(item); }
    /// Shows that appliance's recipes.
    void OnClickAppliance(ApplianceScript& appliance) { RenderAppliance(appliance); }
    /// Goes back to the main view, or closes the window when it was opened to show one thing.
    void OnClickBackButton();
    /// Closes the window.
    void OnClickCloseButton();
    /// Plays the tap of a tab.
    void OnClickTabButton();

    /// The button made for each appliance on the appliances' list.
    Ref<CraftingItemView> applianceButtonPrefab;
    /// The card made for each recipe of the chosen appliance.
    Ref<CraftingRecipeView> recipeViewPrefab;
    /// The line made for each way to get an item, and each use of it, on its page.
    Ref<ObtainUseViewText> itemViewObtainUsePrefab;
    /// Not read by the game yet.
    Ref<SceneObject> itemViewAdditionalObtainPrefab;
    /// The window that says where to get an item that the player lacks.
    Ref<MissingItemWindow> missingItemWindowPrefab;
    /// Shown on an appliance's recipes and on an item's page.
    Ref<SceneObject> BackButton;
    /// The appliance buttons are made under this; shown on the main view.
    Ref<SceneObject> appliancesList;
    /// The recipe cards are made under this; shown with an appliance's recipes.
    Ref<SceneObject> recipesList;
    /// Scrolls the recipe cards; shown with them.
    Ref<ScrollView> recipesScrollView;
    /// The tabs of chains and appliances; hidden on an item's page.
    Ref<TabbedView> itemCraftingTabView;
    /// The item page.
    Ref<SceneObject> itemView;
    /// The ways to get the item are listed under this.
    Ref<SceneObject> itemViewObtaining;
    /// The item's uses are listed under this.
    Ref<SceneObject> itemViewUsages;
    /// Shows the item on its page.
    Ref<CraftingItemView> itemViewItem;
    /// Shows the item's display name on its page.
    Ref<Text> itemTitle;
    /// The back button closes the window instead of going back to the main view.
    bool backButtonClose = false;
    /// Opens scrolled to the first discovery that waits to be claimed; off once the window is asked to show a given
    /// item.
    bool scrollToClaimable = true;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void ShowTabs(bool withRecipes);
    void OnTabChanged();
    void ScrollToClaimable();
    void ListUsages(BaseItemScript& item, const ObtainingAndUsageInfo& info);
    void ListSources(BaseItemScript& item, const ObtainingAndUsageInfo& info);
};
