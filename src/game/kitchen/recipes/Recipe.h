#pragma once

#include "core/maths/Vectors.h"
#include "core/time/TimeSpan.h"
#include "game/board/items/ItemQuantity.h"
#include "game/foundation/binding/Observable.h"
#include "game/progression/stats/StatRef.h"

struct Reward;

/// Turns ingredients into dishes. It lives as long as its set, so it is held by plain pointer, and two recipes are
/// equal only if they are the same record.
class Recipe : public ObservableObjectBase {
public:
    /// Keeps the first of any different recipes that a tooltip would show alike.
    static std::vector<Recipe*> DeduplicateRecipesForTooltip(const std::vector<Recipe*>& recipes);

    TimeSpan BaseCookTimeSpan() const { return {cookTimeHMS.x, cookTimeHMS.y, cookTimeHMS.z}; }
    TimeSpan CookTimeSpan(float speed) const;

    std::vector<ItemQuantity> IngredientQuantities() const;
    std::vector<ItemQuantity> YieldQuantities() const;
    /// The dish that customers ask for. Throws if there is none.
    ItemQuantity MainYieldQuantity() const { return {yields.at(0), yieldCounts.at(0)}; }
    int TotalIngredientCount() const;
    int TotalYieldCount() const;
    bool Uses(int itemID) const;
    bool Yields(int itemID) const;
    /// Whether the pantry holds every ingredient in its count.
    bool HasIngredients() const;

    bool IsUnlocked() const;
    bool IsPending() const;
    bool IsLevelLocked() const;
    void NotifyUnlocked() { RaisePropertyChanged("IsUnlocked"); }

    /// What a customer pays for the main dish. The roll is reported even if there is no `rareReward` to give.
    Reward GenerateReward(bool& didRollRareReward, bool forceRareReward) const;

    /// The same kinds of item go in and come out, whatever their order and counts.
    bool TooltipEquals(const Recipe& other) const;
    std::string ToString() const override { return name; }

    /// Part of its id in the save: renaming a recipe locks it again.
    std::string name;
    Vector3Int cookTimeHMS{0, 0, 15};
    int expOnCraft = 1;
    int requiredLevel = 0;
    int requiredApplianceLevel = 1;
    std::string signatureDishEffect;
    std::vector<Ref<BaseItemScript>> ingredients;
    std::vector<int> ingredientCounts;
    std::vector<Ref<BaseItemScript>> yields;
    std::vector<int> yieldCounts;
    int kitchenScraps = 1;
    /// Unlocked from the start of a new game.
    bool ignoreUnlockRequirements = false;
    int unlockGemsReward = 40;
    int baseGoldReward = 50;
    int trophyRewardCount = 0;
    Ref<BaseItemScript> trophyReward;
    /// The bound of the random tip, as a share of `baseGoldReward`.
    StatRef bonusGoldMultiplier = StatRef::WithConst(0.4f);
    StatRef rareRewardChance = StatRef::WithConst(0.1f);
    /// Paid in place of the tip when the rare roll hits.
    Ref<BaseItemScript> rareReward;
};
