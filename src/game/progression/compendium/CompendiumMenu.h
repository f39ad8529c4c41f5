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

    void ItemViewClicked(BaseItemScript& item) { RenderItem(item); }
    void OnClickAppliance(ApplianceScript& appliance) { RenderAppliance(appliance); }
    void OnClickBackButton();
    void OnClickCloseButton();
    void OnClickTabButton();

    Ref<CraftingItemView> applianceButtonPrefab;
    Ref<CraftingRecipeView> recipeViewPrefab;
    Ref<ObtainUseViewText> itemViewObtainUsePrefab;
    Ref<SceneObject> itemViewAdditionalObtainPrefab;
    Ref<MissingItemWindow> missingItemWindowPrefab;
    Ref<SceneObject> BackButton;
    Ref<SceneObject> appliancesList;
    Ref<SceneObject> recipesList;
    Ref<ScrollView> recipesScrollView;
    Ref<TabbedView> itemCraftingTabView;
    /// The item page.
    Ref<SceneObject> itemView;
    Ref<SceneObject> itemViewObtaining;
    Ref<SceneObject> itemViewUsages;
    Ref<CraftingItemView> itemViewItem;
    Ref<Text> itemTitle;
    bool backButtonClose = false;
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
