#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class CraftingItemView;
class CraftingRecipeView;
class Recipe;

/// Lists every way to obtain an item. It stands over the slot that it is put on, above the list that holds the slot,
/// and hides while that slot is scrolled out of the list's sight.
class ItemTooltip : public Component {
public:
    /// Returns the number of rows.
    int PopulateObtaining(BaseItemScript& item);

    /// The rows are made under this.
    Ref<SceneObject> itemViewParent;
    /// Put between two ways, to read "or".
    Ref<SceneObject> orTemplate;
    /// The slot made for an item that gives it, with "Merge 3", "Harvest", "Clear" or "Open".
    Ref<CraftingItemView> itemViewTemplate;
    /// The card made for a recipe that cooks it.
    Ref<CraftingRecipeView> recipeViewTemplate;

private:
    void OnPostLayout() override;

    void CreateItemView(BaseItemScript& item, const std::string& text, int& current, int count);
    void CreateRecipeView(Recipe& recipe, int& current, int count);
    void EndRow(int& current, int count);
};
