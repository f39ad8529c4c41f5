/*
 * Plays three merge and quest scenarios on two levels that are entered directly: a merge that
 * yields an appliance, one that yields a trophy, and a quest that is met by payment. The two merge
 * tests place their pieces near a fixed cell, merge them, click through the celebration by script
 * and restart, so their last checks read what was loaded again. The quest test restarts midway and
 * pays afterwards.
 */
#include "KitchenTest.h"

#include "drive/Board.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/scenes/LevelUnlockManager.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestManager.h"

namespace {

/// Lantern Reef and Gull Rock, reached without the voyage.
class ReefTest : public KitchenTest {
protected:
    enum ReefId { BrickPile = 411, Smokehouse = 412, SmokedFish = 417, GlassFloat = 423, GoldenLamp = 424 };

    static constexpr int Reef = 2, GullRock = 3;

    // Unlocks the level before travelling to it. The entry is dereferenced unchecked, so the level
    // has to be in the manifest.
    void Visit(int level) {
        SceneManifestEntry* entry = SceneManifest::Instance()->Find(level);
        AppInterface::LevelUnlockManager->UnlockLevel(*entry);
        TravelTo(entry);
    }

    // The cell is only a wish: the ground picks a free position near it that fits the item's size
    // and ground types.
    void AddNear(int id, Vector2Int cell) {
        const BaseItemScript& item = Template(id);
        World().AddItem(id, GameLevel::Current()->Ground()->GetFreePositionForItemNearPosition(
                                cell, item.gridSize, item.placeableGroundTypes));
    }
};

TEST_F(ReefTest, BrickPilesBuildASmokehouseThatTheCameraGoesToAndThatPaysOnce) {
    Visit(Reef);
    AddNear(BrickPile, {5, 10});
    // Gold and view are both read before the merge, since the merge changes them.
    const int gold = AppInterface::CurrencyManager->GoldAmount();
    const Vector2 start = Board::CentreOnGround().value();
    Board::Merge(player, "Brick Pile");
    ASSERT_EQ(CountOnBoard(Smokehouse), 1);
    EXPECT_EQ(CountOnBoard(BrickPile), 0);
    player.RunSeconds(1);

    // The view glides over to it and closes in, ending a frame short: from the reef's rest, well within a cell.
    const Vector3 place = World().GetItemsWithId(Smokehouse, false).at(0)->GetPosition();
    // Measured along the ground in x and z, leaving height out.
    const auto offBy = [&](Vector2 point) { return glm::distance(point, Vector2(place.x, place.z)); };
    // Without this distance at the start, the next check would pass with a camera that never
    // moved.
    EXPECT_GT(offBy(start), 3);
    EXPECT_LT(offBy(Board::CentreOnGround().value()), 0.75f);

    Drive("wait until text \"New Appliance!\"\nwait 2\ntap \"Hooray!\"\nwait 4\nrestart");
    // A reward paid again on loading would make this gold + 60.
    EXPECT_EQ(AppInterface::CurrencyManager->GoldAmount(), gold + 30);
    EXPECT_EQ(CountOnBoard(Smokehouse), 1);
}

TEST_F(ReefTest, GlassFloatsMakeATrophyThatGoesToThePantryAndNotTheBoard) {
    Visit(GullRock);
    AddNear(GlassFloat, {9, 11});
    Board::Merge(player, "Glass Float");
    player.RunSeconds(1);
    EXPECT_EQ(CountOnBoard(GoldenLamp), 0);
    EXPECT_EQ(CountOnBoard(GlassFloat), 0);
    EXPECT_EQ(Pantry().GetCountOfItem(GoldenLamp), 1);
    // The lamp never lay on the board, yet it has to count as discovered.
    EXPECT_TRUE(Template(GoldenLamp).IsDiscovered());

    Drive("wait until text \"Golden Lamp Trophy Collected!\"\ntap \"Continue\"\n"
          "wait until text \"Trophy Tier Unlocked!\"\nback\nwait 1\nrestart");
    EXPECT_EQ(Pantry().GetCountOfItem(GoldenLamp), 1);
    EXPECT_EQ(CountOnBoard(GoldenLamp), 0);
}

TEST_F(ReefTest, TheRoostQuestWaitsForTheGullsToBePaidNotForTheirCloudToAppear) {
    Visit(GullRock);
    const Quest& quest = *Ref(AppInterface::QuestManager->SpawnQuest(Content::Load<Quest>("Quests/GullRoost")));
    Drive("wait 1\nif window QuestDetailsWindow back\nwait 1");
    EXPECT_FALSE(quest.IsCompleted()) << "below level 4 the roost's cloud is not there yet";

    AppInterface::PlayerLevelManager->GainExp(400);
    // The experience may open several windows in a row, so up to eight are closed before the
    // restart.
    Drive("wait 1\nrepeat 8 if window CelebrationWindow back\nrestart\nwait 1");
    ASSERT_GE(AppInterface::PlayerLevelManager->CurrentLevel(), 4);
    // Looked up again by name, because the reference taken before the restart is not used past it.
    const Quest& restarted = *Ref(AppInterface::QuestManager->FindCurrentQuest("GullRoost"));
    EXPECT_FALSE(restarted.IsCompleted()) << "the roost is open and unpaid";

    // Paying is the only step that can be met here; the quest checks ahead and takes it.
    Pantry().AddItemID(SmokedFish, 2);
    Drive("wait 0.5\ntap item \"Fish\"\nwait 3");
    // Both fish are spent as the price, from 2 to 0.
    EXPECT_EQ(Pantry().GetCountOfItem(SmokedFish), 0);
    EXPECT_TRUE(restarted.IsCompleted());
}

} // namespace
