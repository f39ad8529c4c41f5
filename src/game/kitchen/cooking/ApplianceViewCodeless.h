#pragma once

#include "game/foundation/binding/GenericView.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/cooking/IRecipeHighlighter.h"
#include "game/kitchen/cooking/RecipePointer.h"

class TabbedView;

/// An appliance's window made of bindings alone. Its cards are value views of an `ApplianceRecipe`.
class ApplianceViewCodeless : public GenericView<ApplianceScript>, public IRecipeHighlighter {
public:
    void HighlightRecipe(const Recipe& recipe) override;
    void HighlightDesiredRecipe() override;

    /// Tabs of normal recipes and signature dishes, the one that holds a highlighted recipe being chosen.
    Ref<TabbedView> tabView;

private:
    void Highlight(FunctionRef<bool(const Recipe&)> matches);
    Routine PointOnceBuilt(const Recipe* recipe);

    RecipePointer _pointer;
    RoutineHandle _pointing;
};

/// The button of a bound card that cooks its recipe. The template must keep it from locked recipes.
class CraftButtonAction : public Component {
public:
    /// Cooks the card's recipe at its appliance and closes the windows; does nothing without one.
    void Activate();

    /// Where the card's `ApplianceRecipe` is read from, usually the view's value.
    PropertyRef applianceRecipeProperty{this};
};
