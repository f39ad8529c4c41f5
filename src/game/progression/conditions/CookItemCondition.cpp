/*
 * Counts cooks that reach a chosen moment, and shows and finds what the player still has to cook.
 * Three appliance events feed OnCookReached, which filters them, counts the matching moment and
 * keeps a list of cooks under way. ProgressBar adds the partial progress of that list to the saved
 * count.
 */
#include "game/progression/conditions/CookItemCondition.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/board/camera/CameraManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/progression/conditions/ConditionQueries.h"

#include <algorithm>

using namespace ConditionQueries;

namespace {

/// How many recipes deep the find button follows missing ingredients.
constexpr int IngredientDepth = 3;

// Of a 60 second cook with 15 seconds left, 1 - 15 / 60 = 0.75 is done. A cook that takes no time
// counts as complete, which also avoids dividing by zero.
float ShareCooked(const ApplianceScript& appliance) {
    const double total = appliance.TotalTime().TotalSeconds();
    const double remaining = (appliance.CookFinishTimeUTC() - GameTime::Now()).TotalSeconds();
    return total > 0 ? static_cast<float>(1 - remaining / total) : 1;
}

} // namespace

DESCRIBE_SAVED(CookItemState).Field("amountRecorded", &CookItemState::amountRecorded);

DESCRIBE_ENUM(CookItemCondition::StopAction, StartCooking, FinishCooking, CollectItem);

DESCRIBE(CookItemCondition)
    .Field("stopAction", &CookItemCondition::stopAction)
    .Field("requiredItem", &CookItemCondition::requiredItem)
    .Field("requiredAppliance", &CookItemCondition::requiredAppliance)
    .Field("requiredAmount", &CookItemCondition::requiredAmount)
    .Field("includeExisting", &CookItemCondition::includeExisting);

void CookItemCondition::StartListening() {
    // The pantry is looked up by item id, so includeExisting has no effect without a required
    // item.
    if (includeExisting && requiredItem)
        CountAtLeast(CountInPantry(requiredItem->uniqueId));

    // The events carry no moment, so each listener is made with its own. That lets one handler
    // serve all three.
    const auto reached = [this](StopAction moment) {
        return [this, moment](ApplianceScript& appliance, Recipe& recipe) { OnCookReached(moment, appliance, recipe); };
    };
    Listen(this, ApplianceScript::StartedCooking, reached(StopAction::StartCooking));
    Listen(this, ApplianceScript::FinishedCooking, reached(StopAction::FinishCooking));
    Listen(this, ApplianceScript::ClaimedItem, reached(StopAction::CollectItem));
}

void CookItemCondition::OnCookReached(StopAction moment, ApplianceScript& appliance, const Recipe& recipe) {
    // The events are shared by all appliances, so cooks elsewhere or of another kind have to be
    // dropped here.
    if (!InCorrectLevel() || !Satisfies(appliance.BaseItem(), requiredAppliance) || !YieldsTheItem(recipe))
        return;

    if (moment == stopAction)
        Count();
    // This relies on the enum's values being in the order in which a cook goes through them. With
    // FinishCooking as the stop, the start lists the appliance and the finish counts and unlists
    // it, so a cook is not in both the count and the list. With StartCooking nothing is ever
    // listed.
    if (moment >= stopAction)
        std::erase(_currentCookingAppliances, &appliance);
    else if (moment == StopAction::StartCooking)
        _currentCookingAppliances.emplace_back(appliance);
}

bool CookItemCondition::YieldsTheItem(const Recipe& recipe) const {
    return !requiredItem || recipe.Yields(requiredItem->uniqueId);
}

float CookItemCondition::ProgressBar() const {
    // A cook that counts as it starts has no partial progress to show.
    if (stopAction == StopAction::StartCooking)
        return NoProgressBar;

    auto cooks = static_cast<float>(Counter());
    for (const Ref<ApplianceScript>& appliance : _currentCookingAppliances) {
        if (appliance && appliance->IsCooking())
            cooks += ShareCooked(*appliance);
    }
    // With four cooks required, one counted and another half done, the bar stands at 1.5 / 4 =
    // 0.375.
    return cooks / static_cast<float>(requiredAmount);
}

std::string CookItemCondition::DefaultDescription() const {
    // With no item or appliance and an amount of 3, the text is "Make 3 items."
    const std::string what =
        requiredItem ? Format("{0}x{1}", TagOf(requiredItem), requiredAmount) : Format("{0} items", requiredAmount);
    return requiredAppliance ? Format("Make {0} using {1}.", what, TagOf(requiredAppliance))
                             : Format("Make {0}.", what);
}

Sprite* CookItemCondition::DefaultIcon() const {
    return IconOf(requiredItem);
}

BaseItemScript* CookItemCondition::DefaultItemToFocus() const {
    if (!requiredItem)
        return requiredAppliance ? requiredAppliance.Get() : FirstOnBoard<ApplianceScript>();
    // With a dish required, the focus is the first appliance on the board that has a recipe for
    // it, or null if there is none.
    return FirstOnBoard<ApplianceScript>([this](const ApplianceScript& appliance) {
        return std::ranges::any_of(appliance.AllRecipes(), [this](Recipe* recipe) { return YieldsTheItem(*recipe); });
    });
}

void CookItemCondition::FindAction() {
    if (!BeginFind())
        return;
    // A custom focus moves the camera but does not end the search; the steps below still run.
    if (const BaseItemScript* focus = customItemToFocus ? FirstCopyOf(*customItemToFocus) : nullptr)
        CameraManager::instance->MoveCameraToObject(*focus, FindSeconds);

    // The required dish decides first, then the required appliance, and only without either will
    // any appliance on the board do.
    if (requiredItem)
        OrderStatusInfo::GoToAppliance(AppInterface::OrderStatusManager->GetCookStatus(*requiredItem, IngredientDepth));
    else if (requiredAppliance)
        OpenRequiredAppliance();
    else if (const BaseItemScript* appliance = FirstOnBoard<ApplianceScript>())
        CameraManager::instance->MoveCameraToObject(*appliance, FindSeconds);
}

BaseItemScript* CookItemCondition::FirstCopyOf(const BaseItemScript& item) const {
    const std::vector<BaseItemScript*> copies = FocusableCopiesOf(item);
    return copies.empty() ? nullptr : copies.front();
}

void CookItemCondition::OpenRequiredAppliance() const {
    const BaseItemScript* item = FirstCopyOf(*requiredAppliance);
    if (!item)
        return;
    // The tap is handed to the camera move instead of being made here. It is bound weakly because
    // the appliance may be gone by the time it is due.
    const Action tap = Weak(&item->RequireComponent<ApplianceScript>(), &ApplianceScript::DidTapItemUi);
    CameraManager::instance->MoveCameraToObject(*item, FindSeconds, CameraManager::KeepZoom, true, false, tap);
}
