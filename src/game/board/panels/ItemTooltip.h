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

    Ref<SceneObject> itemViewParent;
    Ref<SceneObject> orTemplate;
    Ref<CraftingItemView> itemViewTemplate;
    Ref<CraftingRecipeView> recipeViewTemplate;

private:
    void OnPostLayout() override;

    void CreateItemView(BaseItemScript& item, const std::string& text, int& current, int count);
    void CreateRecipeView(Recipe& recipe, int& current, int count);
    void EndRow(int& current, int count);
};
