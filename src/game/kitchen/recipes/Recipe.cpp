/*
 * Answers questions about a recipe's contents, state and payment from its authored fields.
 * Ingredients and yields are each stored as two parallel lists, which are paired up for callers
 * that need quantities, while the kind checks read the items alone. Unlock state and player level
 * are asked of their managers on each call and not kept here. Rewards combine fixed gold with a
 * rare item or a random tip, plus an optional trophy.
 */
#include "game/kitchen/recipes/Recipe.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "game/economy/wallet/Reward.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"
#include "game/menus/debug/DebugMenuScript.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/stats/PlayerStatsManager.h"
#include "platform/Random.h"

#include <algorithm>
#include <numeric>
#include <set>

DESCRIBE(Recipe)
    .Field("name", &Recipe::name)
    .Field("cookTimeHMS", &Recipe::cookTimeHMS)
    .Field("expOnCraft", &Recipe::expOnCraft)
    .Field("requiredLevel", &Recipe::requiredLevel)
    .Field("requiredApplianceLevel", &Recipe::requiredApplianceLevel)
    .Field("signatureDishEffect", &Recipe::signatureDishEffect)
    .Field("ingredients", &Recipe::ingredients)
    .Field("ingredientCounts", &Recipe::ingredientCounts)
    .Field("yields", &Recipe::yields)
    .Field("yieldCounts", &Recipe::yieldCounts)
    .Field("kitchenScraps", &Recipe::kitchenScraps)
    .Field("ignoreUnlockRequirements", &Recipe::ignoreUnlockRequirements)
    .Field("unlockGemsReward", &Recipe::unlockGemsReward)
    .Field("baseGoldReward", &Recipe::baseGoldReward)
    .Field("trophyRewardCount", &Recipe::trophyRewardCount)
    .Field("trophyReward", &Recipe::trophyReward)
    .Field("bonusGoldMultiplier", &Recipe::bonusGoldMultiplier)
    .Field("rareRewardChance", &Recipe::rareRewardChance)
    .Field("rareReward", &Recipe::rareReward)
    .Property("BaseCookTimeSpan", &Recipe::BaseCookTimeSpan)
    .Property("IngredientQuantities", &Recipe::IngredientQuantities)
    .Property("MainYieldQuantity", &Recipe::MainYieldQuantity)
    .Property("TotalIngredientCount", &Recipe::TotalIngredientCount)
    .Property("TotalYieldCount", &Recipe::TotalYieldCount)
    .Property("HasIngredients", &Recipe::HasIngredients)
    .Property("IsWanted", &Recipe::IsWanted)
    .Property("IsUnlocked", &Recipe::IsUnlocked)
    .Property("IsPending", &Recipe::IsPending)
    .Property("IsLevelLocked", &Recipe::IsLevelLocked);

namespace {

using Items = std::vector<Ref<BaseItemScript>>;

std::vector<ItemQuantity> PairUp(const Items& items, const std::vector<int>& counts) {
    std::vector<ItemQuantity> pairs;
    // The shorter list sets the length: 3 items with 2 counts give 2 pairs, and the third item is
    // left out.
    for (size_t i = 0; i < std::min(items.size(), counts.size()); ++i)
        pairs.push_back({items[i], counts[i]});
    return pairs;
}

bool HasKind(const Items& items, int itemID) {
    // Each entry is dereferenced, so the list must not hold null items.
    return std::ranges::any_of(items, [&](const auto& item) { return item->uniqueId == itemID; });
}

std::set<int> KindsOf(const Items& items) {
    std::set<int> kinds;
    for (const auto& item : items)
        kinds.insert(item->uniqueId);
    return kinds;
}

bool RollRareReward(const StatRef& baseChance) {
    if (DebugMenuScript::Instance && DebugMenuScript::Instance->GuaranteeRareCustomerReward())
        return true;
    const float percent = AppInterface::PlayerStatsManager->PercentChanceForCustomerRareReward(baseChance);
    // The chance arrives as a percentage, so 25 hits when the random value is at most 0.25.
    return Random::Value() <= percent / 100;
}

/// From 1 up to but not including the bound; nothing if that leaves no number.
int RollTip(float bound) {
    const int wholeBound = Maths::FloorToInt(bound);
    // The upper end is excluded, so a bound of 1.9 becomes 1 and leaves no number to draw, while 2
    // can only give 1.
    return wholeBound > 1 ? Random::Range(1, wholeBound) : 0;
}

} // namespace

std::vector<Recipe*> Recipe::DeduplicateRecipesForTooltip(const std::vector<Recipe*>& recipes) {
    std::vector<Recipe*> kept;
    for (Recipe* recipe : recipes) {
        // Comparing pointers first means that the same recipe listed twice is kept twice; only a
        // different recipe that looks alike is dropped. The order of those kept follows the input.
        const auto looksAlike = [&](const Recipe* other) { return other != recipe && other->TooltipEquals(*recipe); };
        if (std::ranges::none_of(kept, looksAlike))
            kept.push_back(recipe);
    }
    return kept;
}

TimeSpan Recipe::CookTimeSpan(float speed) const {
    // Speed divides the time, so 15 seconds at speed 1.5 become 10. It must not be zero.
    return TimeSpan::FromTicks(Maths::TruncateToInt64(static_cast<float>(BaseCookTimeSpan().Ticks()) / speed));
}

std::vector<ItemQuantity> Recipe::IngredientQuantities() const {
    return PairUp(ingredients, ingredientCounts);
}

std::vector<ItemQuantity> Recipe::YieldQuantities() const {
    return PairUp(yields, yieldCounts);
}

int Recipe::TotalIngredientCount() const {
    return std::accumulate(ingredientCounts.begin(), ingredientCounts.end(), 0);
}

int Recipe::TotalYieldCount() const {
    return std::accumulate(yieldCounts.begin(), yieldCounts.end(), 0);
}

bool Recipe::Uses(int itemID) const {
    return HasKind(ingredients, itemID);
}

bool Recipe::Yields(int itemID) const {
    return HasKind(yields, itemID);
}

bool Recipe::HasIngredients() const {
    // A recipe without ingredients passes, since there is no quantity that could fall short.
    return std::ranges::all_of(IngredientQuantities(), &ItemQuantity::HasQuantity);
}

bool Recipe::IsWanted() const {
    // Only the first yield counts; a recipe with no yields, or with an empty first entry, is not
    // wanted.
    return !yields.empty() && yields.front() && yields.front()->IsNeeded();
}

bool Recipe::IsUnlocked() const {
    // Pending is a separate state, so a recipe still waiting to be collected does not count as
    // unlocked.
    return AppInterface::RecipeUnlockManager->GetRecipeState(*this) == RecipeUnlockState::Unlocked;
}

bool Recipe::IsPending() const {
    return AppInterface::RecipeUnlockManager->GetRecipeState(*this) == RecipeUnlockState::Pending;
}

bool Recipe::IsLevelLocked() const {
    return AppInterface::PlayerLevelManager->CurrentLevel() < requiredLevel;
}

Reward Recipe::GenerateReward(bool& didRollRareReward, bool forceRareReward) const {
    Reward reward{.goldAmount = baseGoldReward};
    // Forcing skips the roll altogether. The flag is written on every call, so callers need not
    // set it beforehand.
    didRollRareReward = forceRareReward || RollRareReward(rareRewardChance);
    if (didRollRareReward && rareReward) {
        // `items` and `itemAmounts` are matched by position, so each item is pushed together with
        // its amount.
        reward.items.push_back(rareReward);
        reward.itemAmounts.push_back(1);
    } else {
        // This also runs when the rare roll hits but there is no item to give. With the default
        // values the bound is 0.4 * 50 = 20, so the tip is 1 to 19 and the total 51 to 69.
        reward.goldAmount += RollTip(bonusGoldMultiplier.Value() * static_cast<float>(baseGoldReward));
    }
    // The trophy depends on neither the roll nor the tip, so it can come on top of a rare item.
    if (trophyReward) {
        reward.items.push_back(trophyReward);
        reward.itemAmounts.push_back(trophyRewardCount);
    }
    return reward;
}

bool Recipe::TooltipEquals(const Recipe& other) const {
    // Comparing sets drops order, repeats and counts: 2 of item 7 and 1 of item 9 equals 1 of item
    // 9 and 5 of item 7.
    return KindsOf(ingredients) == KindsOf(other.ingredients) && KindsOf(yields) == KindsOf(other.yields);
}
