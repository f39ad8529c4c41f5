/*
 * Joins a recipe with the appliance that cooks it, and works out each answer afresh when asked, so
 * a change in cook speed shows at the next call. Recipe must be set before any call here, and the
 * cook time and its text need Appliance too.
 */
#include "game/kitchen/cooking/ApplianceRecipe.h"

#include "core/reflection/Describe.h"
#include "game/foundation/util/StringUtils.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/recipes/Recipe.h"

DESCRIBE(ApplianceRecipe)
    .Field("Recipe", &ApplianceRecipe::Recipe)
    .Field("Appliance", &ApplianceRecipe::Appliance)
    .Property("CookTime", &ApplianceRecipe::CookTime)
    .Property("CookTimeString", &ApplianceRecipe::CookTimeString)
    .Property("IsUnlocked", &ApplianceRecipe::IsUnlocked)
    .Property("IsPending", &ApplianceRecipe::IsPending);

TimeSpan ApplianceRecipe::CookTime() const {
    return Recipe->CookTimeSpan(Appliance->cookSpeed.Value());
}

std::string ApplianceRecipe::CookTimeString() const {
    return StringUtils::ToHMSString(CookTime());
}

bool ApplianceRecipe::IsUnlocked() const {
    return Recipe->IsUnlocked();
}

bool ApplianceRecipe::IsPending() const {
    return Recipe->IsPending();
}
