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

    /// The cook time at speed 1.
    TimeSpan BaseCookTimeSpan() const { return {cookTimeHMS.x, cookTimeHMS.y, cookTimeHMS.z}; }
    TimeSpan CookTimeSpan(float speed) const;

    /// Each ingredient with its count.
    std::vector<ItemQuantity> IngredientQuantities() const;
    std::vector<ItemQuantity> YieldQuantities() const;
    /// The dish that customers ask for. Throws if there is none.
    ItemQuantity MainYieldQuantity() const { return {yields.at(0), yieldCounts.at(0)}; }
    /// How many ingredients it takes, counting each copy.
    int TotalIngredientCount() const;
    /// How many dishes it makes, counting each copy.
    int TotalYieldCount() const;
    bool Uses(int itemID) const;
    bool Yields(int itemID) const;
    /// Whether the pantry holds every ingredient in its count.
    bool HasIngredients() const;
    /// A guest or an order waits for the recipe's dish, or for something made from it.
    bool IsWanted() const;

    /// The player has unlocked the recipe.
    bool IsUnlocked() const;
    /// The recipe waits to be collected in the unlock window.
    bool IsPending() const;
    /// The player's level is below the recipe's `requiredLevel`.
    bool IsLevelLocked() const;
    void NotifyUnlocked() { RaisePropertyChanged("IsUnlocked"); }

    /// What a customer pays for the main dish. The roll is reported even if there is no `rareReward` to give.
    Reward GenerateReward(bool& didRollRareReward, bool forceRareReward) const;

    /// The same kinds of item go in and come out, whatever their order and counts.
    bool TooltipEquals(const Recipe& other) const;
    std::string ToString() const override { return name; }

    /// Part of its id in the save: renaming a recipe locks it again.
    std::string name;
    /// How long it cooks: hours, minutes and seconds.
    Vector3Int cookTimeHMS{0, 0, 15};
    /// The experience that a cook gives, before the appliance's bonus.
    int expOnCraft = 1;
    /// The player level that it needs.
    int requiredLevel = 0;
    /// The appliance level that it needs.
    int requiredApplianceLevel = 1;
    /// What a signature dish does, as its card says.
    std::string signatureDishEffect;
    /// What goes in.
    std::vector<Ref<BaseItemScript>> ingredients;
    /// How many of each of `ingredients`, in the same order.
    std::vector<int> ingredientCounts;
    /// What comes out; the first is the dish that customers ask for.
    std::vector<Ref<BaseItemScript>> yields;
    /// How many of each of `yields`, in the same order.
    std::vector<int> yieldCounts;
    /// How many of the appliance's `kitchenScrapItem` a cook leaves, while the pantry has room.
    int kitchenScraps = 1;
    /// Unlocked from the start of a new game.
    bool ignoreUnlockRequirements = false;
    /// The gems that unlocking it gives.
    int unlockGemsReward = 40;
    /// What a customer pays for the main dish, before the tip.
    int baseGoldReward = 50;
    /// How many of `trophyReward` a customer also gives.
    int trophyRewardCount = 0;
    /// An item that a customer also gives for the main dish.
    Ref<BaseItemScript> trophyReward;
    /// The bound of the random tip, as a share of `baseGoldReward`.
    StatRef bonusGoldMultiplier = StatRef::WithConst(0.4f);
    /// The chance, from 0 to 1, of the rare roll.
    StatRef rareRewardChance = StatRef::WithConst(0.1f);
    /// Paid in place of the tip when the rare roll hits.
    Ref<BaseItemScript> rareReward;
};
