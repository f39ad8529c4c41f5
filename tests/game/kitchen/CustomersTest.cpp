/*
 * Plays trades with a trader made for the test and with the guests that a table brings, then
 * checks pantry, gold, experience, items and notifications. A test begins with StartWithTrader or
 * StartWithTable, which add their content before Start() and put the item on its cell afterwards.
 * Customer() reads whoever stands at Spot, so it serves for the trader and for a table's guest
 * alike: the table at {4, 3} seats its guest on the neighbouring cell {3, 3}. ExpectPaidFor lets
 * time run before it compares totals counted from the start of the test.
 */
#include "engine/ui/UiProbe.h"
#include "game/board/PayingTest.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/kitchen/customers/CustomerSpawnerScript.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/menus/UIManager.h"
#include "game/progression/stats/PlayerStatsManager.h"
#include "support/game/SampleItems.h"

using namespace SampleItems;

namespace {

constexpr int Trader = 9010;
constexpr int Table = 9011;
constexpr int Bead = 9012;
constexpr Vector2Int Spot{3, 3};
constexpr Vector2Int TableSpot{4, 3};
// Seconds of play that have to cover the rest of a meal, its payout and, after the last trade, the
// trader's departure, because the checks follow straight after.
constexpr float LongEnough = 7;

class CustomersTest : public PayingTest {
protected:
    /// Two trades, each of two beads for 7 gold, 5 experience and an egg.
    void StartWithTrader(const std::string& moreFields = {}) {
        // The ids inside the JSON have to equal the constants Trader, Table and Bead, since the
        // tests find items by those numbers.
        AddItemKind("Bead", R"("BaseItemScript": { "uniqueId": 9012, "goldPayout": 7 })");
        // moreFields is pasted in behind the last field of NPCTrader, so it must either be empty
        // or start with a comma.
        AddContent("ItemPrefabs/Test/Trader", R"({ "extends": "ItemPrefabs/People/Ollie",
            "BaseItemScript": { "uniqueId": 9010 },
            "NPCTrader": { "desiredItem": "ItemPrefabs/Test/Bead", "maxTrades": 2,
                           "rewardItems": ["ItemPrefabs/Poultry/Egg"])" +
                                                  moreFields + "} }");
        Start();
        Put(Trader, Spot);
        // Two trades take four of the six beads. The two left over let a wrongly paid third trade
        // show up in the stored count.
        Pantry().AddItemID(Bead, 6);
        player.RunFrames(2);
        // Taken last, so that gold gained while setting up does not count as payment.
        _goldBefore = Gold();
    }

    // The queue is a whole JSON array, brackets included, because it becomes the value of
    // customerQueue as it stands.
    void StartWithTable(const std::string& queue) {
        AddContent("ItemPrefabs/Test/Table", R"({ "extends": "ItemPrefabs/Kitchen/CafeTable",
            "BaseItemScript": { "uniqueId": 9011 },
            "CustomerSpawnerScript": { "startLocation": [0, 0], "customerQueue": )" +
                                                 queue + "} }");
        Start();
        Put(Table, TableSpot);
    }

    // Looked up anew at each call, so a test holds no reference to a guest who is replaced by a
    // restart or by the next in the queue.
    static NPCTrader& Customer() { return At<NPCTrader>(Spot); }

    void SendAway() {
        Customer().BaseItem()->DestroySelf(true, false);
        player.RunFrames(2);
    }

    // The number of trades is the total since StartWithTrader, not since the last call. For 2 it
    // expects 6 - 4 = 2 beads left, 14 gold, 10 experience and two eggs.
    void ExpectPaidFor(int trades) {
        player.RunSeconds(LongEnough);
        EXPECT_EQ(Stored(Bead), 6 - 2 * trades);
        EXPECT_EQ(Gold() - _goldBefore, 7 * trades);
        EXPECT_EQ(Experience(), 5 * trades);
        EXPECT_EQ(Count(Egg), trades);
    }

private:
    int _goldBefore = 0;
};

TEST_F(CustomersTest, QuickTapsPayEachTradeOnceAndThenTheTraderLeaves) {
    StartWithTrader();
    const std::string notice = "Trade available! Talk to Ollie.";
    Customer().DidTapItemUi();
    EXPECT_EQ(Notifications(notice), 1);
    player.RunSeconds(1.5f);
    // Together with the first tap that makes three, but maxTrades is 2, so one of them must
    // neither take beads nor pay.
    Customer().DidTapItemUi();
    Customer().DidTapItemUi();

    ExpectPaidFor(2);
    EXPECT_EQ(Count(Trader), 0);
    EXPECT_EQ(Notifications(notice), 0);
    // The list is static and outlives each trader, so one who leaves has to be taken out of it.
    EXPECT_TRUE(NPCTrader::Customers.empty());
}

TEST_F(CustomersTest, TheTradeBannerGoesWithTheGoodsAndItsRecordStaysForTheNextTrade) {
    StartWithTrader();
    // Two beads remain, just enough for one trade. The tap spends them, so the banner must go,
    // while the notification stays because a second trade is still open.
    Pantry().RemoveItemID(Bead, 4);
    const std::string notice = "Trade available! Talk to Ollie.";
    player.RunFrames(2);
    EXPECT_TRUE(UiProbe::ShowsText(notice));

    Customer().DidTapItemUi();
    player.RunFrames(2);
    EXPECT_FALSE(UiProbe::ShowsText(notice));
    EXPECT_EQ(Stored(Bead), 0);
    EXPECT_EQ(Notifications(notice), 1);
}

TEST_F(CustomersTest, QuittingOrTravellingDuringAMealStillPaysForIt) {
    StartWithTrader();
    // With the board full, the egg earned by the meal has no cell to go to. Once the dough is
    // gone, PlaceItems brings it out of the bubble, and Count(Egg) can find it.
    FillWith(Dough);
    Customer().DidTapItemUi();
    player.Restart();
    for (BaseItemScript* filler : Items().GetItemsWithId(Dough, false))
        filler->DestroySelf(true, false);
    Level().overflowBubble->PlaceItems();
    ExpectPaidFor(1);
    EXPECT_EQ(Notifications("Trade available! Talk to Ollie."), 1);

    Customer().DidTapItemUi();
    TravelAndReturn();
    ExpectPaidFor(2);
    EXPECT_EQ(Count(Trader), 0);
}

TEST_F(CustomersTest, PausingOrRemovingTheTraderDuringAMealPaysOnce) {
    StartWithTrader();
    Customer().DidTapItemUi();
    // A pause in the middle of a meal must not lead to one payment for the pause and another when
    // the meal ends.
    player.Pause();
    player.Resume();
    ExpectPaidFor(1);

    Customer().DidTapItemUi();
    SendAway();
    ExpectPaidFor(2);
}

TEST_F(CustomersTest, ATraderWithoutAnimationsPaysAndLeavesAtOnce) {
    StartWithTrader(R"(, "playEatingAnimation": false, "playTipAnimation": false, "playExitAnimation": false)");
    Customer().DidTapItemUi();
    Customer().DidTapItemUi();
    // Checked before any frame runs: without the animations each tap completes its trade on the
    // spot, and the second is the last.
    EXPECT_EQ(Count(Trader), 0);
    ExpectPaidFor(2);
}

TEST_F(CustomersTest, AGuaranteedRareRewardSurvivesARestartAndReplacesTheBonus) {
    StartWithTable(R"([{ "desiredItem": "ItemPrefabs/Dishes/BerryJam", "guaranteeRareReward": true }])");
    player.RunFrames(2);
    // Restarting before the dish is served shows that the guarantee is kept with the waiting
    // guest.
    player.Restart();
    player.RunFrames(2);
    Pantry().AddItemID(Jam, 1);
    // Starting from four makes the zero at the end proof that the rare reward reset the count.
    AppInterface::PlayerStatsManager->SetCustomersFedSinceLastRareReward(4);
    const int gold = Gold();

    Customer().DidTapItemUi();
    player.RunSeconds(LongEnough);
    EXPECT_EQ(Gold(), gold + 30);
    EXPECT_EQ(Count(Penny), 1);
    EXPECT_EQ(AppInterface::PlayerStatsManager->CustomersFedSinceLastRareReward(), 0);
    EXPECT_EQ(AppInterface::PlayerStatsManager->GetTimesCustomerFedItem(Fern, Jam), 1);
}

TEST_F(CustomersTest, TheQueueWaitsForItsCellAndKeepsItsPlaceOverRestarts) {
    StartWithTable(R"([["ItemPrefabs/Dishes/SunnyEggs", 2], { "prefabOverride": "ItemPrefabs/People/Bruno" },
                       ["ItemPrefabs/Grain/Flour"]])");
    // The wheat holds the cell where the guest should appear, so the queue may not move on during
    // these frames.
    BaseItemScript& obstacle = Put(Wheat, Spot);
    player.RunFrames(5);
    obstacle.DestroySelf(true, false);
    player.RunFrames(2);

    // Who comes and what they wish for, in order. Each round restarts before looking, so the place
    // in the queue has to survive, and sending a guest away unfed brings on the next.
    const std::pair<int, int> visits[] = {{Fern, SunnyEggs}, {Bruno, SunnyEggs}, {Bruno, Jam}, {Fern, Flour}};
    for (const auto& [who, wish] : visits) {
        player.Restart();
        player.RunFrames(2);
        EXPECT_EQ(KindAt(Spot), who);
        EXPECT_EQ(Customer().desiredItem->uniqueId, wish);
        EXPECT_EQ(At<CustomerSpawnerScript>(TableSpot).CurrentCustomer(), Customer().BaseItem());
        SendAway();
    }
    EXPECT_EQ(Count(Mabel), 0);
}

TEST_F(CustomersTest, RandomCustomersPreferADishThatCanBeMadeAndThatNobodyWants) {
    // The queued guest already wants jam, which leaves Sunny Eggs as the dish that the random
    // draws should settle on.
    StartWithTable(R"([["ItemPrefabs/Dishes/BerryJam"]])");
    Put(Oven, {6, 6});
    Put(Strawberry, {0, 1});
    Put(Egg, {0, 2});
    player.RunSeconds(2);
    // One right draw could be luck, so the choice is repeated.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(At<CustomerSpawnerScript>(TableSpot).GetRandomCustomerInfo()->desiredItem->uniqueId, SunnyEggs);
}

TEST_F(CustomersTest, TheOrderListHoldsThoseWhoHaveAskedAndSaysWhatIsMissing) {
    StartWithTable(R"([["ItemPrefabs/Dishes/BerryJam"]])");
    player.RunFrames(2);
    // The guest is already on her way in but has not asked yet, and only those who have asked
    // belong in the list.
    EXPECT_TRUE(NPCTrader::Customers.empty());
    player.RunSeconds(2);
    Customer().DidTapItemUi();
    Drive("wait until text \"Can't make without:\"\nback\nwait 1");

    Pantry().AddItemID(Jam, 1);
    AppInterface::UIManager->ShowOrderListWindow();
    Drive("wait until text \"Fern\"\nexpect text \"+30-\"\nexpect widget \"Serve\"");
}

TEST_F(CustomersTest, TheModifiedMarkIsKeptWithTheTrader) {
    StartWithTrader();
    EXPECT_FALSE(Customer().HasBeenModified());
    Customer().SetHasBeenModified(true);
    player.Restart();
    player.RunFrames(2);
    EXPECT_TRUE(Customer().HasBeenModified());
}

} // namespace
