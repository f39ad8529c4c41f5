/*
 * Shows three views in one window: the tabs with the appliance buttons, the recipes of one
 * appliance, and the page of a single item. `ShowTabs` and `RenderItem` switch the parts on and
 * off, and an active `BackButton` doubles as the sign that a view other than the main one is open.
 * `OnCreated` builds the main view and the buttons; `OnStart` does the first scroll and then
 * begins to listen for tab changes. Searches for an item go through the tabs' item views, and the
 * page serves items that are in no chain.
 */
#include "game/progression/compendium/CompendiumMenu.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ObtainingAndUsageInfo.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/kitchen/cards/CraftingRecipeView.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/kitchen/recipes/RecipeSet.h"
#include "game/menus/UIManager.h"
#include "game/menus/dialogs/MissingItemWindow.h"
#include "game/menus/lists/MergeChainViews.h"
#include "game/menus/sound/SoundManager.h"
#include "game/menus/widgets/ObtainUseViewText.h"
#include "game/menus/widgets/TabbedView.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/compendium/CompendiumRibbonsPage.h"

namespace {

// The position of the appliances' tab in `itemCraftingTabView`, counted from zero. It has to
// follow the order of the tabs there.
constexpr int AppliancesTab = 1;
constexpr float ScrollSpacing = 150;

} // namespace

DESCRIBE(CompendiumMenu)
    .Field("applianceButtonPrefab", &CompendiumMenu::applianceButtonPrefab)
    .Field("recipeViewPrefab", &CompendiumMenu::recipeViewPrefab)
    .Field("itemViewObtainUsePrefab", &CompendiumMenu::itemViewObtainUsePrefab)
    .Field("itemViewAdditionalObtainPrefab", &CompendiumMenu::itemViewAdditionalObtainPrefab)
    .Field("missingItemWindowPrefab", &CompendiumMenu::missingItemWindowPrefab)
    .Field("BackButton", &CompendiumMenu::BackButton)
    .Field("appliancesList", &CompendiumMenu::appliancesList)
    .Field("recipesList", &CompendiumMenu::recipesList)
    .Field("recipesScrollView", &CompendiumMenu::recipesScrollView)
    .Field("itemCraftingTabView", &CompendiumMenu::itemCraftingTabView)
    .Field("itemView", &CompendiumMenu::itemView)
    .Field("itemViewObtaining", &CompendiumMenu::itemViewObtaining)
    .Field("itemViewUsages", &CompendiumMenu::itemViewUsages)
    .Field("itemViewItem", &CompendiumMenu::itemViewItem)
    .Field("itemTitle", &CompendiumMenu::itemTitle)
    .Field("backButtonClose", &CompendiumMenu::backButtonClose)
    .Field("scrollToClaimable", &CompendiumMenu::scrollToClaimable)
    .Method("ItemViewClicked", &CompendiumMenu::ItemViewClicked)
    .Method("OnClickAppliance", &CompendiumMenu::OnClickAppliance)
    .Method("OnClickBackButton", &CompendiumMenu::OnClickBackButton)
    .Method("OnClickCloseButton", &CompendiumMenu::OnClickCloseButton)
    .Method("OnClickTabButton", &CompendiumMenu::OnClickTabButton);

void CompendiumMenu::OnCreated() {
    DefaultMenu::OnCreated();
    RenderMainView();
    // The buttons are made once, from the items in the world at this moment. An appliance that
    // arrives later gets none until the menu is created anew.
    for (BaseItemScript* item : GameLevel::Current()->World()->GetAllItems()) {
        const Ref<ApplianceScript> appliance = item->GetComponent<ApplianceScript>();
        if (!appliance)
            continue;
        CraftingItemView* button = Instantiate(applianceButtonPrefab, appliancesList);
        button->Populate(item, 1);
        // The appliance may be gone, merged or sold, while the window is open.
        button->Clicked.Subscribe(this, [this, appliance] {
            if (appliance)
                RenderAppliance(*appliance);
        });
    }
}

void CompendiumMenu::OnStart() {
    DefaultMenu::OnStart();
    // The flag is off if an item was asked for before the start, so that its place is not lost.
    // The tab is checked because `ScrollToItem` uses it as an index, which cannot be negative.
    if (scrollToClaimable && itemCraftingTabView->CurrentTab() >= 0)
        ScrollToClaimable();
    // Subscribed after the first scroll, so that a tab change made before the start does not set
    // off `OnTabChanged` and scroll away from the item asked for.
    itemCraftingTabView->TabChanged.Subscribe(this, &CompendiumMenu::OnTabChanged);
}

void CompendiumMenu::OnTabChanged() {
    // An active back button means that recipes or an item page are open, and choosing a tab leaves
    // them.
    if (BackButton->IsActiveSelf())
        RenderMainView();
    // Runs whatever `scrollToClaimable` says, as that flag governs only the opening.
    ScrollToClaimable();
}

// Sets the parts of both tab views each time, including those that `RenderItem` switched, so it
// works from whichever view was open before.
void CompendiumMenu::ShowTabs(bool withRecipes) {
    BackButton->SetActive(withRecipes);
    appliancesList->SetActive(!withRecipes);
    recipesList->SetActive(withRecipes);
    recipesScrollView->Owner().SetActive(withRecipes);
    itemCraftingTabView->Owner().SetActive(true);
    itemView->SetActive(false);
}

void CompendiumMenu::RenderMainView() {
    ShowTabs(false);
}

void CompendiumMenu::RenderAppliance(ApplianceScript& appliance) {
    // The tab is set before `ShowTabs` turns the back button on. In the other order,
    // `OnTabChanged` would see the button active and return to the main view.
    itemCraftingTabView->SetCurrentTab(AppliancesTab);
    ShowTabs(true);
    // The cards of the appliance shown before have to go, or the two lists would run together.
    TransformUtil::DestroyChildren(*recipesList);
    for (const RecipeSet* set : appliance.recipeSets) {
        for (const std::shared_ptr<Recipe>& recipe : set->recipes) {
            CraftingRecipeView* card = Instantiate(recipeViewPrefab, recipesList);
            card->PopulateCrafting(*recipe, nullptr, true, false);
            card->InvalidCraftClick.Subscribe(this, [this](BaseItemScript* missing) {
                // A card may report a click without naming an item, and then no window opens.
                if (missing)
                    ShowMissingItem(*missing);
            });
        }
    }
}

void CompendiumMenu::RenderItem(BaseItemScript& item) {
    BackButton->SetActive(true);
    itemCraftingTabView->Owner().SetActive(false);
    itemView->SetActive(true);
    // The page's lists are used again for each item, so the lines of the last one are cleared
    // first.
    TransformUtil::DestroyChildren(*itemViewObtaining);
    TransformUtil::DestroyChildren(*itemViewUsages);
    itemViewItem->Populate(&item, 1);
    itemTitle->SetText(item.displayName);

    const ObtainingAndUsageInfo* info = item.ObtainingUsage();
    // The item and its title are already shown by now. Without the component the page stays open
    // with both lists empty.
    if (!info) {
        Log::Error("Item {0} needs a {1} component!", item, "ObtainingAndUsageInfo");
        return;
    }
    ListUsages(item, *info);
    ListSources(item, *info);
}

void CompendiumMenu::ListUsages(BaseItemScript& item, const ObtainingAndUsageInfo& info) {
    const auto addLine = [&] { return Instantiate(itemViewObtainUsePrefab, itemViewUsages); };
    // The page's item is the source here, so it goes first, with null for the result.
    // `ListSources` passes the source first and the page's item second.
    if (info.MergeableTo)
        addLine()->PopulateMerge(item, nullptr);
    if (info.HarvestableTo)
        addLine()->PopulateHarvest(item, nullptr);
    for (Recipe* recipe : Recipe::DeduplicateRecipesForTooltip(info.CraftableTo))
        addLine()->PopulateCrafting(*recipe);
    // One line however many results there are: three entries in `CollectableTo` still make a
    // single line.
    if (!info.CollectableTo.empty())
        addLine()->PopulateConsume(item, nullptr);
}

void CompendiumMenu::ListSources(BaseItemScript& item, const ObtainingAndUsageInfo& info) {
    const auto addLine = [&] { return Instantiate(itemViewObtainUsePrefab, itemViewObtaining); };
    // Every source gets its own line, so two base items and one recipe make three lines.
    for (const Ref<BaseItemScript>& base : info.BaseMergeItems)
        addLine()->PopulateMerge(*base, &item);
    for (const Ref<BaseItemScript>& source : info.HarvestableFrom)
        addLine()->PopulateHarvest(*source, &item);
    for (Recipe* recipe : info.CraftableFrom)
        addLine()->PopulateCrafting(*recipe);
    for (const Ref<BaseItemScript>& source : info.CollectableFrom)
        addLine()->PopulateConsume(*source, &item);
    for (const std::string& text : info.additionalObtainingText)
        addLine()->PopulateText(text);
}

void CompendiumMenu::ScrollToItem(BaseItemScript& targetItem) {
    // Turned off first, so that an `OnStart` still to come does not scroll on to a claimable item.
    scrollToClaimable = false;
    if (!AppInterface::CompendiumManager->IsItemInCompendium(targetItem.uniqueId)) {
        RenderItem(targetItem);
        return;
    }
    // An item page hides the tabs, so they have to be shown again before one can be scrolled.
    RenderMainView();
    const auto isTarget = [&](const BaseItemScript& item) { return item.uniqueId == targetItem.uniqueId; };
    // Stops at the first tab that shows the item. If none does, the main view simply stays open.
    for (int tab = 0; tab < std::ssize(itemCraftingTabView->tabs); ++tab) {
        if (ScrollToItem(isTarget, tab))
            return;
    }
}

void CompendiumMenu::ScrollToClaimable() {
    const CompendiumManager& compendium = *AppInterface::CompendiumManager;
    const auto isClaimable = [&](const BaseItemScript& item) {
        return compendium.IsItemRewardClaimable(item.uniqueId);
    };
    ScrollToItem(isClaimable, itemCraftingTabView->CurrentTab());
}

bool CompendiumMenu::ScrollToItem(ItemPredicate predicate, int tabIndex) {
    SceneObject& tab = *itemCraftingTabView->tabs.at(tabIndex);
    // Both kinds of page are initialized before the search, which can find only item views that
    // already exist.
    if (auto* chains = tab.GetComponentInChildren<MergeChainGroupView>())
        chains->Initialize();
    if (auto* ribbons = tab.GetComponentInChildren<CompendiumRibbonsPage>())
        ribbons->Initialize();

    auto* scrollView = tab.GetComponentInChildren<ScrollView>();
    // A tab that cannot scroll counts as no match, even if it shows the item, and the search over
    // the tabs goes on to the next.
    if (!scrollView)
        return false;
    for (CraftingItemView* view : tab.GetComponentsInChildren<CraftingItemView>()) {
        // A view may hold no item, so that is tested before the predicate gets a reference to it.
        if (!view->item || !predicate(*view->item))
            continue;
        // The switch comes before the scroll because it can run `OnTabChanged`, which scrolls to a
        // claimable item. The scroll to the wanted item has to come last to hold.
        if (itemCraftingTabView->CurrentTab() != tabIndex)
            itemCraftingTabView->SetCurrentTab(tabIndex);
        // Views just made or shown have no settled positions until the layout has run, and the
        // scroll depends on them.
        Ui::UpdateLayout();
        TransformUtil::ScrollTo(*scrollView, view->Owner(), ScrollSpacing);
        return true;
    }
    return false;
}

void CompendiumMenu::ShowMissingItem(BaseItemScript& item) {
    AppInterface::UIManager->CreateAndAddMenu(missingItemWindowPrefab)->Populate(item, this);
}

void CompendiumMenu::OnClickBackButton() {
    if (backButtonClose)
        OnClickCloseButton();
    else
        RenderMainView();
}

void CompendiumMenu::OnClickCloseButton() {
    SoundManager::Play(&SoundManager::MenuTap);
    CloseMenu();
}

void CompendiumMenu::OnClickTabButton() {
    // Only the sound: the menu learns of the switch itself through `TabChanged`.
    SoundManager::Play(&SoundManager::MenuTapSmall);
}
