/*
 * Tests the daily chest on its pedestal by moving the manager's clock and tapping, then reading
 * the board. One test follows a finished cycle into the next and over a restart; the other fills
 * the board, so that the tap is refused, and then makes room. Both need the interval to have run
 * out before the first tap.
 */
#include "PastTutorialTest.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/chests/DailyLogInManager.h"
#include "game/progression/chests/DailyLogInWorldViewScript.h"

namespace {

class DailyChestTest : public PastTutorialTest {
protected:
    DailyChestTest() {
        player.Start();
        // The manager exists only once the player has started. The tutorial here has no steps to
        // get through, so the cutoff is set to zero.
        Daily().tutorialStepCutoff = 0;
    }

    static DailyLogInManager& Daily() { return *AppInterface::DailyLogInManager; }
    static WorldManager& Board() { return *GameLevel::Current()->World(); }
    static DailyLogInWorldViewScript& Pedestal() {
        return *Ref(GameLevel::Current()->GetComponentInChildren<DailyLogInWorldViewScript>());
    }
    // Sets the elapsed time straight to the full interval instead of running it through; the
    // frames after it let the game take notice.
    void WaitOutTheInterval() {
        Daily().secondsSinceCollection = Daily().GetCollectionIntervalSeconds();
        player.RunFrames();
    }
};

TEST_F(DailyChestTest, AFinishedCycleStartsAgainAndTheChestKeepsItsRewardOverARestart) {
    Daily().collectedDays = Daily().GetMaximumDaysToCollect();
    WaitOutTheInterval();
    Pedestal().DidTapDailyLogIn();
    // The second tap must not bring a second chest: exactly one is expected after the restart,
    // holding the first reward of the cycle.
    Pedestal().DidTapDailyLogIn();
    Drive(R"(wait until text "Collected"
             restart)");

    const std::vector<BaseItemScript*> chests = Board().GetItemsWithId(Pedestal().ChestItemID, false);
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_THAT(chests[0]->RequireComponent<Consumable>().itemsOnConsume,
                testing::ElementsAre(Daily().DailyRewardItems[0]));
    EXPECT_EQ(Daily().DailyLogInsCollected(), 0);
}

// A refusal neither sounds nor moves as a collection does, and the chest comes once there is room.
TEST_F(DailyChestTest, OnAFullBoardItStaysReadyAndSaysThatThereIsNoRoom) {
    // AddItem gives null when there is no cell left, which ends the loop with a full board.
    while (Board().AddItem(Pedestal().ChestItemID)) {
    }
    const std::size_t chests = Board().GetItemsWithId(Pedestal().ChestItemID, false).size();
    WaitOutTheInterval();
    Pedestal().DidTapDailyLogIn();
    player.RunFrames();

    EXPECT_TRUE(Daily().ReadyToCollect());
    EXPECT_EQ(Daily().DailyLogInsCollected(), 0);
    EXPECT_EQ(Board().GetItemsWithId(Pedestal().ChestItemID, false).size(), chests);
    const AudioClip* collectSound = Pedestal().RequireComponent<AudioSource>().clip;
    for (const AudioSource* playing : AppInterface::SoundManager->AudioListener->GetComponents<AudioSource>())
        EXPECT_NE(playing->clip, collectSound);
    const AnimatorState* pose = Pedestal().animator->CurrentState();
    EXPECT_TRUE(!pose || pose->trigger != Pedestal().collectAnimationTrigger);
    Drive(R"(expect text "Not enough room to drop item.")");

    // One chest goes and the tap brings one, so the number on the board ends where it began.
    Board().GetItemsWithId(Pedestal().ChestItemID, false).front()->DestroySelf(true, false);
    player.RunFrames();
    Pedestal().DidTapDailyLogIn();
    EXPECT_FALSE(Daily().ReadyToCollect());
    EXPECT_EQ(Board().GetItemsWithId(Pedestal().ChestItemID, false).size(), chests);
}

} // namespace
