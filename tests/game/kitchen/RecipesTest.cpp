/*
 * Tests recipes as plain data and then within a running game: cooking time, ids, rewards,
 * tooltips, unlocking and whether a guest wants the dish. The first two tests need no game and use
 * TEST, while the others start one through KitchenTest. Unlocking goes in stages: the last missing
 * ingredient makes a recipe pending, collecting it pays the gems and unlocks it, and the result
 * has to survive a restart.
 */
#include "KitchenTest.h"

#include "engine/scene/SceneManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/economy/wallet/Reward.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"
#include "game/kitchen/recipes/RecipeUnlockWindow.h"
#include "game/menus/UIManager.h"

namespace {

TEST(RecipeTest, CookTimeIsDividedBySpeed) {
    const Recipe recipe;
    // A new recipe takes 15 seconds: 15 / 1.5 = 10, and below 15 / 2 = 7.5.
    EXPECT_EQ(recipe.CookTimeSpan(1.5f), TimeSpan::FromSeconds(10));
    EXPECT_EQ(recipe.CookTimeSpan(2), TimeSpan::FromSeconds(7.5));
}

TEST(RecipeTest, AnIdDropsTheBlanksOfItsSetOnly) {
    // The set's name loses its blank and becomes SoupPot, while Tomato Soup keeps its own.
    EXPECT_EQ((RecipeId{"Soup Pot", 2, "Tomato Soup"}.ToString()), "RECIPE_SoupPot_2_Tomato Soup");
}

using RecipesTest = KitchenTest;

TEST_F(RecipesTest, TheRareRewardTakesThePlaceOfTheTip) {
    Recipe recipe;
    recipe.trophyReward = Template(Flour);
    recipe.trophyRewardCount = 2;
    bool rolled = false;

    const Reward tipped = recipe.GenerateReward(rolled, true);
    EXPECT_TRUE(rolled);
    // The recipe's 50 gold plus a tip of 1 to 19.
    EXPECT_THAT(tipped.goldAmount, testing::AllOf(testing::Ge(51), testing::Le(69)));

    recipe.rareReward = Template(Egg);
    const Reward rare = recipe.GenerateReward(rolled, true);
    // With a rare reward set, the gold falls back to the plain 50. The items are then one egg as
    // the rare reward, followed by the two flour of the trophy, which is paid either way.
    EXPECT_EQ(rare.goldAmount, 50);
    EXPECT_EQ(rare.items.at(0)->uniqueId, Egg);
    EXPECT_THAT(rare.itemAmounts, testing::ElementsAre(1, 2));
}

TEST_F(RecipesTest, TooltipsDropLookAlikesButNotRepeats) {
    Recipe& jam = RecipeNamed("Berry Jam");
    // The copy differs from the jam only in its count, so a tooltip treats it as a look-alike and
    // drops it. The same recipe passed twice is a repeat and stays.
    Recipe biggerJam = jam;
    biggerJam.ingredientCounts = {9};
    EXPECT_THAT(Recipe::DeduplicateRecipesForTooltip({&jam, &biggerJam, &jam}), testing::ElementsAre(&jam, &jam));
}

TEST_F(RecipesTest, TheLastIngredientMakesARecipePendingAndItPaysOnce) {
    Recipe& pie = RecipeNamed("Berry Pie");
    EXPECT_TRUE(RecipeNamed("Berry Jam").IsUnlocked());
    std::vector<std::string> pending, unlocked;
    AppInterface::RecipeUnlockManager->RecipePendingUnlock.SubscribeUnowned(
        [&](Recipe& recipe) { pending.push_back(recipe.name); });
    AppInterface::RecipeUnlockManager->RecipeUnlocked.SubscribeUnowned(
        [&](Recipe& recipe) { unlocked.push_back(recipe.name); });
    Pantry().AddItemID(Strawberry, 1);
    // The strawberry alone is not enough. The flour completes the ingredients, which makes the pie
    // pending but does not unlock it yet.
    EXPECT_FALSE(pie.IsPending());
    Pantry().AddItemID(Flour, 1);
    EXPECT_THAT(AppInterface::RecipeUnlockManager->PendingUnlockRecipes(), testing::ElementsAre(&pie));
    EXPECT_THAT(pending, testing::ElementsAre("Berry Pie"));
    EXPECT_THAT(unlocked, testing::IsEmpty());

    const int gems = AppInterface::CurrencyManager->GemsAmount();
    auto& collect = SceneObject::Create("Collect").AddComponent<NewRecipeUnlockAction>();
    collect.recipeProperty.targetTypeName = "Recipe";
    // The action finds its recipe through a bound property, so the pie is set as its target by
    // hand here.
    collect.recipeProperty.SetManualTargetObject(Value::Of(&pie));
    collect.Activate();
    // A second activation, like a double tap, must neither pay the gems nor announce the unlocking
    // again.
    collect.Activate();
    // Lands the rewards still in flight, so that the balance read next includes them.
    AppInterface::UIManager->LandAllDoobers();
    EXPECT_EQ(AppInterface::CurrencyManager->GemsAmount(), gems + pie.unlockGemsReward);
    EXPECT_THAT(unlocked, testing::ElementsAre("Berry Pie"));

    player.Restart();
    // Looked up by name again, because the restart may have replaced the recipe that pie refers
    // to.
    EXPECT_TRUE(RecipeNamed("Berry Pie").IsUnlocked());
    EXPECT_FALSE(AppInterface::RecipeUnlockManager->HasRecipesToUnlock());
}

// A pot's cook button turns gold by this, as the oven's does: a guest waiting for pancakes wants the pancakes and
// what goes into them, until the pantry holds the pancakes.
TEST_F(RecipesTest, ARecipeIsWantedWhileAGuestWaitsForItsDishOrWhatGoesIntoIt) {
    // Sets only what the recipe yields, so the answer has to come from the dish and not from the
    // recipe's own ingredients.
    const auto making = [](int dish) {
        Recipe recipe;
        recipe.yields = {Template(dish)};
        return recipe;
    };
    const Recipe pancakes = making(Pancakes), flour = making(Flour), eggs = making(SunnyEggs);
    EXPECT_FALSE(pancakes.IsWanted());

    // This notification stands for the waiting guest: it names the item required and how many.
    AppInterface::NotificationManager->ScheduleNotification(
        {.text = "A guest wants pancakes", .requiredItemId = Pancakes, .requiredItemCount = 1});
    EXPECT_TRUE(pancakes.IsWanted());
    // Flour is wanted only because it goes into the pancakes, and Sunny Eggs do not.
    EXPECT_TRUE(flour.IsWanted());
    EXPECT_FALSE(eggs.IsWanted());

    // One in store meets the required count of 1, so the wish ends although the notification was
    // not withdrawn.
    AppInterface::StoredItemManager->AddItemID(Pancakes, 1);
    EXPECT_FALSE(pancakes.IsWanted());
}

TEST_F(RecipesTest, AnAutomaticSetUnlocksByLevelAlone) {
    EXPECT_FALSE(RecipeNamed("Chick Mash").IsUnlocked());
    // Nothing is put into the pantry, so the experience alone must unlock the recipe.
    Drive("call PlayerLevelManager.GainExp 100");
    EXPECT_TRUE(RecipeNamed("Chick Mash").IsUnlocked());
}

TEST_F(RecipesTest, ARecipeIsFoundAgainByItsIdAndCountsItsItems) {
    const RecipeUnlockManager& unlocking = *AppInterface::RecipeUnlockManager;
    Recipe& pie = RecipeNamed("Berry Pie");
    EXPECT_EQ(unlocking.GetRecipe(unlocking.GetRecipeId(pie)), &pie);
    // Has to come before the failing lookup, which reports this error and returns null.
    ExpectError("Unable to find cached recipe for ID RECIPE_Nowhere_0_Pie");
    EXPECT_EQ(unlocking.GetRecipe({"Nowhere", 0, "Pie"}), nullptr);

    Recipe stew;
    // The totals come from the count lists alone, as no items are set. A zero adds nothing: 2 + 0
    // + 3 = 5.
    stew.ingredientCounts = {2, 0, 3};
    stew.yieldCounts = {1, 4};
    EXPECT_EQ(stew.TotalIngredientCount(), 5);
    EXPECT_EQ(stew.TotalYieldCount(), 5);
}

} // namespace
