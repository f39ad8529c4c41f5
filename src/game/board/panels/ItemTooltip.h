#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class CraftingItemView;
class CraftingRecipeView;

/// Lists every way to obtain an item.
class ItemTooltip : public Component {
public:
    /// Returns the number of rows.
    int PopulateObtaining(BaseItemScript& item);

    Ref<SceneObject> itemViewParent;
    Ref<SceneObject> orTemplate;
    Ref<CraftingItemView> itemViewTemplate;
    Ref<CraftingRecipeView> recipeViewTemplate;
};
