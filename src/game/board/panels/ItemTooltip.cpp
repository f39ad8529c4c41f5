/*
 * Builds the rows that tell how an item can be obtained, and fades the tooltip out while its slot
 * is out of sight. PopulateObtaining settles the total number of rows first, then passes one
 * running counter by reference through the row makers. Each of these finishes with EndRow, which
 * uses the counter and the total to put a separator between rows but not after the last.
 * OnPostLayout works apart from this and needs no rows.
 */
#include "game/board/panels/ItemTooltip.h"

#include "core/reflection/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widget.h"
#include "engine/ui/events/HitTest.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ObtainingAndUsageInfo.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/kitchen/cards/CraftingRecipeView.h"
#include "game/kitchen/recipes/Recipe.h"

DESCRIBE(ItemTooltip)
    .Field("itemViewParent", &ItemTooltip::itemViewParent, FieldFlags::Required)
    .Field("orTemplate", &ItemTooltip::orTemplate, FieldFlags::Required)
    .Field("itemViewTemplate", &ItemTooltip::itemViewTemplate, FieldFlags::Required)
    .Field("recipeViewTemplate", &ItemTooltip::recipeViewTemplate, FieldFlags::Required);

// The slot's centre alone decides, so a slot that is cut by the list's edge keeps its tooltip
// until its middle has crossed.
void ItemTooltip::OnPostLayout() {
    SceneObject* slot = Owner().Parent();
    if (!slot)
        return;
    // Its own canvas escapes the list's clipping, so that it may rise over the list's edge: without this it would
    // float over whatever lies beyond the list once its slot has gone from view.
    const bool inSight = Exposure::Of(*slot).window.Contains(RectTransform::Of(*slot).ScreenRect().Center());
    CanvasGroup* group = GetComponent<CanvasGroup>();
    if (!group)
        group = &Owner().AddComponent<CanvasGroup>();
    group->alpha = inSight ? 1 : 0;
    // Alpha 0 alone would leave an unseen tooltip catching touches.
    group->blocksRaycasts = inSight;
}

// One merge source, two harvest sources and one recipe give a count of 4, and so three separators.
int ItemTooltip::PopulateObtaining(BaseItemScript& item) {
    const ObtainingAndUsageInfo& info = *item.ObtainingUsage();
    // Duplicates go before the count is taken: counting the raw list could give more than the rows
    // made, and leave a separator after the last one.
    const std::vector<Recipe*> recipes = Recipe::DeduplicateRecipesForTooltip(info.CraftableFrom);
    const int count = static_cast<int>(info.MergeableFrom.size() + info.HarvestableFrom.size() +
                                       info.CollectableFrom.size() + recipes.size());

    int current = 0;
    for (const Ref<BaseItemScript>& source : info.MergeableFrom)
        CreateItemView(*source, "Merge 3", current, count);
    for (const Ref<BaseItemScript>& source : info.HarvestableFrom)
        CreateItemView(*source, "Harvest", current, count);
    // A source listed here must carry a Consumable. One that costs energy reads "Clear", one that
    // costs none "Open".
    for (const Ref<BaseItemScript>& source : info.CollectableFrom)
        CreateItemView(*source, source->RequireComponent<Consumable>().energyToConsume > 0 ? "Clear" : "Open", current,
                       count);
    for (Recipe* recipe : recipes)
        CreateRecipeView(*recipe, current, count);
    return count;
}

void ItemTooltip::CreateItemView(BaseItemScript& item, const std::string& text, int& current, int count) {
    CraftingItemView* view = Instantiate(itemViewTemplate, itemViewParent);
    view->Populate(&item, 1);
    view->SetNameText(text);
    EndRow(current, count);
}

void ItemTooltip::CreateRecipeView(Recipe& recipe, int& current, int count) {
    Instantiate(recipeViewTemplate, itemViewParent)->PopulateCrafting(recipe, nullptr, true);
    EndRow(current, count);
}

// The counter goes up before the test, so it holds the rows made so far: with a count of 3, rows 1
// and 2 are followed by a separator and row 3 is not.
void ItemTooltip::EndRow(int& current, int count) {
    if (++current < count)
        Instantiate(orTemplate, itemViewParent);
}
