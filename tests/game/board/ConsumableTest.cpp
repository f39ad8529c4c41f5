/*
 * Checks that using a consumable item charges energy, drops items and pays gold once, even when a
 * restart, a full board, travel or another job cuts in. SetUp registers the two kinds, starts the
 * game, puts down a Cook and notes gold and energy, so tests compare differences. Some tests tap
 * as a player would, others call Collect() directly and so pass by the price.
 */
#include "game/board/behaviours/Consumable.h"

#include "engine/content/Content.h"
#include "game/board/PayingTest.h"
#include "game/menus/debug/DebugMenuScript.h"
#include "support/game/SampleItems.h"

using namespace SampleItems;

namespace {

constexpr int Rock = 9010;
constexpr int Chest = 9011;
constexpr Vector2Int Here{3, 3};
constexpr Vector2Int There{6, 6};

class ConsumableTest : public PayingTest {
protected:
    void SetUp() override {
        // Four uses cost 2, 3, 4 and 4: the last stage serves again once the list has run out.
        AddItemKind("Rock", R"("BaseItemScript": { "uniqueId": 9010 },
            "Consumable": { "energyToConsume": 2, "goldOnConsume": 9, "numberOfUses": 4,
                "itemsOnConsume": ["ItemPrefabs/Grain/Wheat"],
                "subsequentStages": [[3, ["ItemPrefabs/Poultry/Egg", "ItemPrefabs/Poultry/Egg"]],
                                     [4, ["ItemPrefabs/Grain/Flour"]]] })");
        AddItemKind("Chest", R"("BaseItemScript": { "uniqueId": 9011 },
            "Consumable": { "goldOnConsume": 9, "itemsOnConsume":
                ["ItemPrefabs/Grain/Wheat", "ItemPrefabs/Poultry/Egg", "ItemPrefabs/Grain/Flour"] })");
        Start();
        Put(Cook, {0, 0});
        player.RunFrames();
        gold = Gold();
        energy = Energy();
    }

    static void Tap(Vector2Int cell) { At<Consumable>(cell).DidTapItemUi(); }

    /// The first tap only shows the price.
    static void Use(Vector2Int cell) {
        // Clears the selection so that the first tap below counts as a first one, whatever was
        // tapped before.
        Items().SetSelectedItem(nullptr);
        Tap(cell);
        Tap(cell);
    }

    // Needs at least that many Dough items on the board, since the last of the list is taken
    // without a check.
    static void Free(int cells) {
        for (; cells > 0; --cells)
            Items().GetItemsWithId(Dough, false).back()->DestroySelf(true, false);
    }

    static std::string Refusal(Vector2Int cell) {
        std::string reason;
        At<Consumable>(cell).CanConsume(&reason);
        return reason;
    }

    static std::vector<int> Drops() { return {Count(Wheat), Count(Egg), Count(Flour)}; }

    int gold = 0;
    int energy = 0;
};

using testing::ElementsAre;

TEST_F(ConsumableTest, EachStageCostsAndDropsOnceAcrossRestarts) {
    Put(Rock, Here);
    for (const int spent : {2, 5, 9, 13}) {
        Use(Here);
        // A further tap while the work is under way must not charge again.
        Tap(Here);
        player.RunSeconds(1);
        EXPECT_EQ(Energy(), energy - spent);
        player.Restart();
    }
    EXPECT_THAT(Drops(), ElementsAre(1, 2, 2));
    EXPECT_EQ(Gold(), gold + 9);
    EXPECT_EQ(KindAt(Here), Cook);
}

TEST_F(ConsumableTest, AChestKeepsWhatDoesNotFitAndPaysItsGoldOnce) {
    Put(Chest, Here);
    FillWith(Dough);
    EXPECT_EQ(Refusal(Here), "Not enough room for any items!");
    for (int opening = 0; opening < 3; ++opening) {
        Free(1);
        Tap(Here);
        player.RunSeconds(1);
        // Restarting between openings means that both the remaining contents and the fact that the
        // gold was paid have to be saved.
        player.Restart();
    }
    EXPECT_THAT(Drops(), ElementsAre(1, 1, 1));
    EXPECT_EQ(Count(Chest), 0);
    EXPECT_EQ(Gold(), gold + 9);
}

TEST_F(ConsumableTest, WhatAStageLeftBehindIsNotRefilledByARestart) {
    Put(Rock, Here).RequireComponent<Consumable>().Collect();
    FillWith(Dough);
    Free(1);
    At<Consumable>(Here).Collect();
    player.Restart();
    // The stage held two Eggs and one came out before the restart. Only the other may follow: a
    // refilled stage would bring the total to three.
    Free(5);
    At<Consumable>(Here).Collect();
    EXPECT_THAT(Drops(), ElementsAre(1, 2, 0));
}

TEST_F(ConsumableTest, CallingTheCookAwayCollectsOnceAndLeavesTheChestUsable) {
    Put(Chest, Here);
    Put(Rock, There);
    FillWith(Dough);
    Free(1);
    Tap(Here);
    Use(There);
    player.RunSeconds(1);
    EXPECT_EQ(Count(Wheat), 1);

    Free(5);
    Tap(Here);
    player.RunSeconds(4);
    EXPECT_EQ(Count(Chest), 0);
    EXPECT_THAT(Drops(), ElementsAre(1, 1, 1));
    // One 9 is the chest's gold, the other the rock's.
    EXPECT_EQ(Gold(), gold + 9 + 9);
}

TEST_F(ConsumableTest, WorkThatWasPaidForIsFinishedWhenThePlayerLeaves) {
    Put(Rock, Here);
    Use(Here);
    // No time has passed since the use was paid for, so the drop cannot come from the work running
    // its course.
    player.Restart();
    EXPECT_THAT(Drops(), ElementsAre(1, 0, 0));
    EXPECT_EQ(Gold(), gold + 9);

    player.RunFrames();
    Use(Here);
    TravelAndReturn();
    EXPECT_THAT(Drops(), ElementsAre(1, 2, 0));

    Use(Here);
    player.Pause();
    player.Resume();
    player.RunSeconds(1);
    EXPECT_THAT(Drops(), ElementsAre(1, 2, 1));
    EXPECT_EQ(Energy(), energy - 9);
}

TEST_F(ConsumableTest, ARefusalSaysWhyAndCostsNothing) {
    Put(Rock, Here).RequireComponent<Consumable>().SetCountdown(12);
    EXPECT_EQ(Refusal(Here), "Wait 12.0 more seconds.");
    FillWith(Dough);
    // The countdown is still running, yet the lack of room is named; below, the lack of energy is
    // named before both.
    EXPECT_EQ(Refusal(Here), "Not enough room! Free up 1 more spaces.");
    Use(Here);
    EXPECT_EQ(Energy(), energy);
    AppInterface::EnergyManager->SetCurrentEnergy(1);
    EXPECT_EQ(Refusal(Here), "Insufficient energy to clear.");
}

TEST_F(ConsumableTest, FastModeStopsAtTheFirstUseThatDoesNotFit) {
    Put(Rock, Here);
    FillWith(Dough);
    Free(2);
    Instantiate(&Content::Load<SceneObject>("Debug/CheatMenu"));
    DebugMenuScript::Instance->SetIsFastMode(true);
    Tap(Here);
    // The two free cells take the Wheat of the first use and one Egg of the second. Both uses are
    // charged, 2 + 3 = 5, and the third does not start.
    EXPECT_THAT(Drops(), ElementsAre(1, 1, 0));
    EXPECT_EQ(Energy(), energy - 5);
}

} // namespace
