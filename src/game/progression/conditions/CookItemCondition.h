#pragma once

#include "game/progression/conditions/PersistedTutorialCondition.h"

class ApplianceScript;
class Recipe;

struct CookItemState {
    int amountRecorded = 0;
};

/// Cook so many times.
class CookItemCondition : public PersistedTutorialCondition<CookItemState> {
public:
    /// The moment at which a cook counts.
    enum class StopAction {
        /// As it starts.
        StartCooking,
        /// As the dish is ready.
        FinishCooking,
        /// As the dish is collected.
        CollectItem,
    };

    int MaxProgress() const override { return requiredAmount; }
    /// Takes in how far the cooks under way have come.
    float ProgressBar() const override;
    void FindAction() override;

    /// When a cook counts: as it starts, as it finishes, or as its dish is collected.
    StopAction stopAction = StopAction::StartCooking;
    // Each narrows what counts.
    /// The dish; without one, any.
    Ref<BaseItemScript> requiredItem;
    /// The appliance; without one, any.
    Ref<BaseItemScript> requiredAppliance;
    /// How many cooks it takes.
    int requiredAmount = 1;
    /// The dishes in the pantry count too.
    bool includeExisting = false;

protected:
    int& Counter() const override { return InternalState().amountRecorded; }
    void StartListening() override;
    std::string DefaultDescription() const override;
    BaseItemScript* DefaultItemToFocus() const override;
    Sprite* DefaultIcon() const override;

private:
    void OnCookReached(StopAction moment, ApplianceScript& appliance, const Recipe& recipe);
    bool YieldsTheItem(const Recipe& recipe) const;
    BaseItemScript* FirstCopyOf(const BaseItemScript& item) const;
    void OpenRequiredAppliance() const;

    /// Started and not counted yet.
    std::vector<Ref<ApplianceScript>> _currentCookingAppliances;
};
