/*
 * Builds the printable form and the hash of a recipe's key, which joins its set's name, its place
 * there and its own name.
 */
#include "game/kitchen/recipes/RecipeId.h"

#include "core/containers/KeyHash.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"

DESCRIBE(RecipeId)
    .ValueRecord()
    .Field("parentRecipeSetName", &RecipeId::parentRecipeSetName)
    .Field("recipeIndex", &RecipeId::recipeIndex)
    .Field("recipeName", &RecipeId::recipeName);

const RecipeId RecipeId::NotFound{"NOTFOUND", -1, "NOTFOUND"};

// Only the set's name loses its spaces; the recipe's name keeps them.
std::string RecipeId::ToString() const {
    return Format("RECIPE_{0}_{1}_{2}", Strings::Replace(parentRecipeSetName, " ", ""), recipeIndex, recipeName);
}

std::size_t RecipeId::Hash() const {
    const KeyHash hash;
    return CombineHashes(CombineHashes(hash(parentRecipeSetName), hash(recipeIndex)), hash(recipeName));
}
