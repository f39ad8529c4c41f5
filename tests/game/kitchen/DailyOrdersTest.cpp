#include "KitchenTest.h"

#include "core/text/Format.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/kitchen/orders/DailyOrderScript.h"
#include "support/game/SampleItems.h"

using namespace SampleItems;

namespace {

class DailyOrdersTest : public KitchenTest {
protected:
    static DailyOrderScript& Board() { return Placed<DailyOrderScript>(OrderBoard); }

    /// What the first deal asks for.
    static void StoreTheFirstDeal() {
        Pantry().AddItemID(BerryJam, 2);
        Pantry().AddItemID(SunnyEggs, 1);
        Pantry().AddItemID(Strawberry, 4);
    }
};

TEST_F(DailyOrdersTest, TheBonusOfAFullBoardGoesIntoTheBubble) {
    StoreTheFirstDeal();
    FillBoard(0);
    const int chests = CountOnBoard(TreasureChest);
    Drive("tap item \"Order Board\"\nrepeat 3 tap \"Deliver\"");
    EXPECT_EQ(Board().CompletedOrderCount(), 3);
    EXPECT_EQ(CountOnBoard(TreasureChest), chests);
    EXPECT_EQ(GameLevel::Current()->overflowBubble->Count(), 1);

    Drive("wait 3\nback\ntap item \"Order Board\"\nwait 3");
    EXPECT_EQ(GameLevel::Current()->overflowBubble->Count(), 1);
}

TEST_F(DailyOrdersTest, TheBonusIsPlacedOnceWhenTheLastOrderIsDelivered) {
    // A quit lands the icons first; a periodic save just before the game dies does not.
    for (const char* leaving : {"restart", "call PersistenceManager.DoSave\nkill", "back"}) {
        SCOPED_TRACE(leaving);
        for (const auto& order : Board().CurrentOrders())
            Pantry().AddItemID(order->itemUniqueId, order->requiredQuantity);
        const int chests = CountOnBoard(TreasureChest);
        // A restart of a new game brings the opening comic back over the board; a player reads it first.
        Drive(Format("if text \"Tap to go on\" repeat 4 tap \"Tap to go on\"\nwait 1\ntap item \"Order Board\"\nrepeat "
                     "{0} tap \"Deliver\"\n{1}\nwait 3",
                     Board().CurrentOrders().size(), leaving));
        EXPECT_EQ(CountOnBoard(TreasureChest), chests + 1);

        Drive("restart");
        EXPECT_EQ(CountOnBoard(TreasureChest), chests + 1);
        Board().ResetOrders();
    }
}

TEST_F(DailyOrdersTest, TheCountdownShowsEveryHourLeft) {
    Board().resetIntervalHours = 30;
    Board().ResetOrders();
    Drive("tap item \"Order Board\"\nwait 0.5\nexpect text \"29h 59m\"");
}

} // namespace
