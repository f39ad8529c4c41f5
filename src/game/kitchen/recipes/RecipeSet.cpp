/*
 * Finds a recipe's place in its set, and checks the set's data on loading so that later code can
 * rely on filled entries and paired counts.
 */
#include "game/kitchen/recipes/RecipeSet.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/content/Content.h"

#include <algorithm>

DESCRIBE(RecipeSet)
    .Field("isSignatureDishSet", &RecipeSet::isSignatureDishSet)
    .Field("autoUnlocked", &RecipeSet::autoUnlocked)
    .Field("recipes", &RecipeSet::recipes);

// Compares addresses, so an equal copy of a recipe is not found.
int RecipeSet::IndexOf(const Recipe* recipe) const {
    const auto found = std::ranges::find_if(recipes, [&](const auto& own) { return own.get() == recipe; });
    return found == recipes.end() ? -1 : static_cast<int>(found - recipes.begin());
}

void RecipeSet::OnLoaded() {
    for (const auto& recipe : recipes) {
        // Must come first, as the checks below read through the pointer.
        if (!recipe)
            throw ContentError("recipes: an entry is empty");
        if (recipe->yields.empty())
            throw ContentError(Format("recipes: \"{0}\" yields nothing", recipe->name));
        if (recipe->ingredients.size() != recipe->ingredientCounts.size() ||
            recipe->yields.size() != recipe->yieldCounts.size())
            throw ContentError(Format("recipes: \"{0}\" needs one count for each ingredient and yield", recipe->name));
    }
}
