#pragma once

class Recipe;

/// An appliance's menu, as the appliance sees it: something that can point at one of its recipes.
class IRecipeHighlighter {
public:
    virtual ~IRecipeHighlighter() = default;

    virtual void HighlightRecipe(const Recipe& recipe) = 0;
    /// Points at a recipe whose dish someone is waiting for, if there is one.
    virtual void HighlightDesiredRecipe() = 0;
};
