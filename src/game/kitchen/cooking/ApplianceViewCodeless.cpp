/*
 * Picks a recipe in an appliance's window, by identity or by need, switches to the tab that holds
 * it and sets a pointer on its card. Both public highlighters go through Highlight, which starts a
 * routine that waits for the cards before it looks for the right one. The craft button of a card
 * is separate: it reads its recipe and appliance from a binding and starts the cooking.
 */
#include "game/kitchen/cooking/ApplianceViewCodeless.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/recipes/RecipeSet.h"
#include "game/menus/UIManager.h"
#include "game/menus/widgets/TabbedView.h"
#include "game/menus/widgets/UIPointer.h"

#include <algorithm>

DESCRIBE(ApplianceViewCodeless).Field("tabView", &ApplianceViewCodeless::tabView, FieldFlags::Required);

DESCRIBE(CraftButtonAction)
    .Field("applianceRecipeProperty", &CraftButtonAction::applianceRecipeProperty)
    .Method("Activate", &CraftButtonAction::Activate);

namespace {

constexpr Vector3 PointerTilt{0, 0, 45};

// Recipes are matched by address. Inactive cards count, while those already marked for destruction
// are passed over.
SceneObject* FindCard(const SceneObject& page, const Recipe* recipe) {
    for (GenericViewBase* view : page.GetComponentsInChildren<GenericViewBase>(Include::Inactive)) {
        const Value target = view->ManualTarget();
        const auto* shown = target.As<ApplianceRecipe>();
        if (shown && shown->Recipe == recipe && !view->Owner().IsDoomed())
            return &view->Owner();
    }
    return nullptr;
}

} // namespace

void ApplianceViewCodeless::HighlightRecipe(const Recipe& recipe) {
    Highlight([&](const Recipe& candidate) { return &candidate == &recipe; });
}

void ApplianceViewCodeless::HighlightDesiredRecipe() {
    Highlight([](const Recipe& recipe) { return recipe.MainYieldQuantity().Item->IsNeeded(); });
}

// Chosen recipe and tab change together, so with matches in two sets both come from the later one.
void ApplianceViewCodeless::Highlight(FunctionRef<bool(const Recipe&)> matches) {
    const Recipe* chosen = nullptr;
    const Ref<ApplianceScript> appliance = Target();
    for (const RecipeSet* set : appliance->recipeSets) {
        const auto match = std::ranges::find_if(set->recipes, [&](const auto& recipe) { return matches(*recipe); });
        if (match == set->recipes.end())
            continue;
        chosen = match->get();
        tabView->SetCurrentTab(set->isSignatureDishSet ? RecipeTab::Signature : RecipeTab::Normal);
    }
    // A routine still waiting from an earlier call would otherwise point at the old recipe.
    _pointing.Stop();
    if (chosen)
        _pointing = StartRoutine(PointOnceBuilt(chosen));
}

Routine ApplianceViewCodeless::PointOnceBuilt(const Recipe* recipe) {
    // The page's list makes its cards when it starts.
    co_await NextFrame();
    SceneObject* card = FindCard(*tabView->tabs.at(tabView->CurrentTab()), recipe);
    if (!card)
        co_return;
    UIPointer& pointer = _pointer.PointAt(*card, card->GetComponentInChildren<Button>(Include::Inactive));
    // A pointer directly under the card keeps the pose PointAt gave it.
    if (pointer.Owner().Parent() == card)
        co_return;
    pointer.SetEnabled(false);
    pointer.Owner().SetLocalEulerAngles(PointerTilt);
}

void CraftButtonAction::Activate() {
    const auto [recipe, appliance] = applianceRecipeProperty.GetValue<ApplianceRecipe>();
    if (!recipe || !appliance)
        return;
    // The windows close whatever the attempt to craft comes to.
    appliance->TryToCraft(*recipe);
    AppInterface::UIManager->CloseAllNonOverlayWindows();
}
