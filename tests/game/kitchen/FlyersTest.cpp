/*
 * Tests the waves of flyers that carry items: when a wave may come, and what a tapped flyer does
 * on a full board. SetUp starts the game first because it adjusts the running wave manager. Tests
 * then call SpawnIdleWave or shorten the interval and let time pass.
 */
#include "engine/scene/SceneManager.h"
#include "game/board/PayingTest.h"
#include "game/kitchen/idle/FlyerScript.h"
#include "game/kitchen/idle/IdleProgressManager.h"

using namespace SampleItems;

namespace {

class FlyersTest : public PayingTest {
protected:
    void SetUp() override {
        Start();
        Waves().idleAdObjectPrefab = nullptr;
        Waves().minItemsToSpawn = 2;
        Waves().maxItemsToSpawn = 3;
    }

    static IdleProgressManager& Waves() { return *AppInterface::IdleProgressManager; }
    static std::vector<FlyerScript*> Flyers() { return SceneManager::FindAll<FlyerScript>(); }
};

TEST_F(FlyersTest, WavesWaitForTheTutorialAndADiscoveredItemAndEndWithTheLevel) {
    Waves().SpawnIdleWave();
    Put(Egg, {0, 0});
    Waves().idleWaveSpawnInterval = 1;
    player.RunSeconds(2);
    EXPECT_TRUE(Flyers().empty());

    Waves().tutorialStepCutoff = 0;
    ASSERT_TRUE(player.RunUntil([] { return !Flyers().empty(); }, 2));
    EXPECT_EQ(Flyers().front()->spawnedItem->uniqueId, Egg);
    // Keeps a new wave from arriving after the journey, which would hide whether the old one
    // ended.
    Waves().idleWaveSpawnInterval = 600;
    TravelAndReturn();
    player.RunSeconds(2);
    EXPECT_TRUE(Flyers().empty());
}

TEST_F(FlyersTest, AFlyerKeepsWhatDoesNotFitAndDropsItOnce) {
    BaseItemScript& egg = Put(Egg, {0, 0});
    FillWith(Dough);
    // Frees exactly one cell, so one egg lands and the flyer must keep the other.
    egg.DestroySelf(true, false);
    Waves().SpawnIdleWave();
    // A Ref turns false once its object is destroyed, which the last check relies on.
    const Ref<FlyerScript> flyer = Flyers().at(0);
    flyer->DidTapItemUi();
    EXPECT_EQ(Count(Egg), 1);

    for (BaseItemScript* filler : Items().GetItemsWithId(Dough, false))
        filler->DestroySelf(true, false);
    flyer->DidTapItemUi();
    flyer->DidTapItemUi();
    player.RunFrames();
    EXPECT_EQ(Count(Egg), 2);
    EXPECT_FALSE(flyer);
}

} // namespace
