#pragma once

#include "core/object/Ref.h"
#include "core/time/TimeSpan.h"

class ApplianceScript;
class Recipe;

/// A recipe as one appliance cooks it: what a bound recipe card shows.
struct ApplianceRecipe {
    TimeSpan CookTime() const;
    std::string CookTimeString() const;
    bool IsUnlocked() const;
    bool IsPending() const;

    Ref<::Recipe> Recipe;
    Ref<ApplianceScript> Appliance;
};
