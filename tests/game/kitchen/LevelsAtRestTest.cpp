#include "KitchenTest.h"

#include "drive/Board.h"
#include "game/foundation/scenes/LevelUnlockManager.h"
#include "platform/InputEvent.h"

namespace {

/// Every level where the camera rests on arrival, first on the screen that the game starts on and then, on a later
/// visit, on the other: no item that stands in the light lies under another item's badge or bubble, where no tap
/// reaches it. A designer who places an item, a trader or a producer so is told which and under what.
class LevelsAtRestTest : public KitchenTest {
protected:
    void ExpectNothingHidden(Vector2Int screen) {
        for (SceneManifestEntry* level : SceneManifest::Instance()->entries) {
            AppInterface::LevelUnlockManager->UnlockLevel(*level);
            TravelTo(level);
            // Long enough for a level's first guests to take their places and show what they ask for.
            player.RunSeconds(4);
            EXPECT_EQ(Board::DescribeHidden(true), "")
                << level->sceneName << " at " << screen.x << "x" << screen.y << " hides:";
        }
    }

    void VisitEveryLevelTwice(Vector2Int first, Vector2Int later) {
        player.Send(ResizeEvent{first});
        player.RunFrames(2);
        ExpectNothingHidden(first);
        player.Send(ResizeEvent{later});
        player.RunFrames(2);
        ExpectNothingHidden(later);
    }
};

TEST_F(LevelsAtRestTest, NoItemLiesUnderABadgeOnALandscapeFirstVisitOrAPortraitLaterOne) {
    VisitEveryLevelTwice({1280, 720}, {720, 1280});
}

TEST_F(LevelsAtRestTest, NoItemLiesUnderABadgeOnAPortraitFirstVisitOrALandscapeLaterOne) {
    VisitEveryLevelTwice({720, 1280}, {1280, 720});
}

/// Home later in the story, with the glade open and the old boat mended, every cell that an item may stand on taken,
/// as harvests, rewards and what the boat brings home take them, and every producer ripe: none of them lies under a
/// ripe basket, the café guest's badge or the trader's.
TEST_F(LevelsAtRestTest, AFullHomeKeepsEveryItemClearOfTheBasketsAndBadges) {
    Drive("call EnergyManager.CurrentEnergy 100\ntap 12 7\nwait 3\n"
          "call StoredItemManager.AddItemID 331 3\ntap item \"Old Boat\"\nwait 2\nskip 20\nwait 1\n"
          "tap item \"Old Boat\"\nwait until window ExpeditionMenu\nwait 1.5\ntap \"Done\"\nwait 1");
    // The guest takes her seat before the board fills up round her table.
    player.RunSeconds(4);
    FillBoard(0);
    Skip(24 * 3600);
    for (const Vector2Int screen : {Vector2Int{1280, 720}, Vector2Int{720, 1280}}) {
        player.Send(ResizeEvent{screen});
        player.RunFrames(2);
        EXPECT_EQ(Board::DescribeHidden(true), "") << "home at " << screen.x << "x" << screen.y << " hides:";
    }
}

} // namespace
