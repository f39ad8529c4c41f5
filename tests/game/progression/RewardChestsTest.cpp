/*
 * Chests are spawned from JSON beside a manager made for the test, which checks the size offered
 * next, the random contents, the debugging cheats and the countdown text.
 */
#include "../foundation/SavingTest.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/BaseItemScript.h"
#include "game/progression/chests/DailyLogInReadouts.h"
#include "game/progression/chests/RewardChest.h"
#include "game/progression/chests/RewardChestManager.h"

namespace {

using RewardChestsTest = SavingTest;

// The largest size with room is offered. With a large and a small chest standing, medium is next.
// Once one medium stands, its limit of 1 is reached and small follows. Removing the large one
// makes large available again at once, with no frame in between.
TEST_F(RewardChestsTest, TheNextSizeFollowsTheChestsThatStand) {
    RewardChestManager& chests = *AddManager<RewardChestManager>(R"({ "maxMediumChests": 1 })");
    AppInterface::RewardChestManager = &chests;
    SceneObject& large = Spawn(R"({ "RewardChestProperties": { "size": "LARGE" } })");
    Spawn(R"({ "RewardChestProperties": { "size": "SMALL" } })");
    RunFrames();
    EXPECT_EQ(chests.GetAvailableChestSize(), RewardChestSize::MEDIUM);

    Spawn(R"({ "RewardChestProperties": { "size": "MEDIUM" } })");
    RunFrames();
    EXPECT_EQ(chests.GetAvailableChestSize(), RewardChestSize::SMALL);

    DestroyImmediate(&large);
    EXPECT_EQ(chests.GetAvailableChestSize(), RewardChestSize::LARGE);
}

// Three draws from two items show that an item can be drawn repeatedly. The weight of -1 counts as
// none, so item 2 comes up every time. When no item has weight, the result is empty even though
// three were asked for.
TEST_F(RewardChestsTest, DrawsRepeatAndLeaveOutWhatHasNoWeight) {
    RewardChest chest;
    for (const int id : {1, 2}) {
        const std::string item = R"({ "active": false, "BaseItemScript": { "uniqueId": )" + std::to_string(id) + " } }";
        chest.possibleRandomItems.emplace_back(Spawn<BaseItemScript>(item));
    }
    chest.numRandomItems = 3;
    chest.randomItemWeights = {-1, 2};
    EXPECT_THAT(chest.PickRandomItemIds(), testing::ElementsAre(2, 2, 2));
    chest.randomItemWeights = {0, 0};
    EXPECT_THAT(chest.PickRandomItemIds(), testing::IsEmpty());
}

// One hour is 3600 seconds, so 50000 becomes 46400 and 90000 becomes 86400. Unlocking sets the
// timestamp to 1, whatever it was before.
TEST_F(RewardChestsTest, TheCheatsMoveTheUnlockOfEveryStandingChest) {
    RewardChestManager& chests = *AddManager<RewardChestManager>("{}");
    AppInterface::RewardChestManager = &chests;
    std::vector<Consumable*> locks;
    for (const int unlockAt : {50000, 90000}) {
        locks.push_back(&Spawn<Consumable>(R"({ "BaseItemScript": { "uniqueId": 661 }, "Consumable": {},
            "RewardChestProperties": { "size": "SMALL" } })"));
        locks.back()->SetUnlockTimestamp(unlockAt);
    }
    RunFrames();

    chests.DEBUG_AdvanceChestsOneHour();
    EXPECT_EQ(locks[0]->GetUnlockTimestamp(), 50000 - 3600);
    EXPECT_EQ(locks[1]->GetUnlockTimestamp(), 90000 - 3600);
    chests.DEBUG_UnlockAllChests();
    EXPECT_EQ(locks[0]->GetUnlockTimestamp(), 1);
    EXPECT_EQ(locks[1]->GetUnlockTimestamp(), 1);
}

// Seconds are dropped from one minute on, so 61 gives "1m". Hours are not carried into days: 93720
// is 26 × 3600 + 120, hence "26h 2m".
TEST(DailyChestCountdown, ShowsTheLargestUnits) {
    for (const auto& [seconds, text] :
         {std::pair{59, "59s"}, {61, "1m"}, {3660, "1h 1m"}, {10800, "3h m"}, {93720, "26h 2m"}})
        EXPECT_EQ(DailyLogInProgressUI::FormatCountdown(seconds), text);
}

} // namespace
