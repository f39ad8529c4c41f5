#pragma once

#include "engine/content/Asset.h"
#include "game/kitchen/recipes/Recipe.h"

/// Recipes that appliances offer together. Its name and their order are part of the save format.
class RecipeSet : public Asset {
public:
    /// -1 if the recipe is not one of its own.
    int IndexOf(const Recipe* recipe) const;
    bool Contains(const Recipe& recipe) const { return IndexOf(&recipe) >= 0; }

    /// Shown on a tab of their own, and unlocked by the player's level alone.
    bool isSignatureDishSet = false;
    /// Unlocked by the player's level alone.
    bool autoUnlocked = false;
    /// Its recipes, in the order the windows show them; saves know them by place too.
    std::vector<std::shared_ptr<Recipe>> recipes;

protected:
    void OnLoaded() override;
};
