#pragma once

#include <string>

/// How saves and analytics know a recipe.
struct RecipeId {
    static const RecipeId NotFound;

    /// "RECIPE_SoupPot_2_Tomato Soup".
    std::string ToString() const;
    std::size_t Hash() const;
    bool operator==(const RecipeId&) const = default;

    std::string parentRecipeSetName;
    int recipeIndex = 0;
    std::string recipeName;
};
