#include "PastTutorialTest.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/chests/DailyLogInManager.h"
#include "game/progression/chests/DailyLogInWorldViewScript.h"

namespace {

class DailyChestTest : public PastTutorialTest {
protected:
    DailyChestTest() {
        player.Start();
        Daily().tutorialStepCutoff = 0;
    }

    static DailyLogInManager& Daily() { return *AppInterface::DailyLogInManager; }
    static WorldManager& Board() { return *GameLevel::Current()->World(); }
    static DailyLogInWorldViewScript& Pedestal() {
        return *Ref(GameLevel::Current()->GetComponentInChildren<DailyLogInWorldViewScript>());
    }
    void WaitOutTheInterval() {
        Daily().secondsSinceCollection = Daily().GetCollectionIntervalSeconds();
        player.RunFrames();
    }
};

TEST_F(DailyChestTest, AFinishedCycleStartsAgainAndTheChestKeepsItsRewardOverARestart) {
    Daily().collectedDays = Daily().GetMaximumDaysToCollect();
    WaitOutTheInterval();
    Pedestal().DidTapDailyLogIn();
    Pedestal().DidTapDailyLogIn();
    Drive(R"(wait until text "Collected"
             restart)");

    const std::vector<BaseItemScript*> chests = Board().GetItemsWithId(Pedestal().ChestItemID, false);
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_THAT(chests[0]->RequireComponent<Consumable>().itemsOnConsume,
                testing::ElementsAre(Daily().DailyRewardItems[0]));
    EXPECT_EQ(Daily().DailyLogInsCollected(), 0);
}

TEST_F(DailyChestTest, OnAFullBoardItStaysReady) {
    while (Board().AddItem(Pedestal().ChestItemID)) {
    }
    WaitOutTheInterval();
    Pedestal().DidTapDailyLogIn();
    EXPECT_TRUE(Daily().ReadyToCollect());
    EXPECT_EQ(Daily().DailyLogInsCollected(), 0);
}

} // namespace
