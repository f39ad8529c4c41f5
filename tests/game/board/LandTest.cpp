/*
 * Checks how clouded land is paid for and opened, and how ruins are repaired. Lands are written as
 * JSON by Cloud and found again by display name, while ruins are an item kind placed by cell. Most
 * tests stock the pantry or rely on energy, tap, and then compare the stored items and the shade.
 * Crashes, travel and repeated taps come in between, since a price must be taken once and what it
 * bought must not be lost.
 */
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiProbe.h"
#include "game/board/PayingTest.h"
#include "game/board/land/Repairable.h"
#include "game/board/land/TapToClear.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/menus/UIManager.h"

using namespace SampleItems;

namespace {

constexpr Vector2Int Clouded{5, 5};
constexpr const char* ThreeEggs =
    R"("costToClear": { "costType": "Items", "currencyCost": 3, "itemCost": "ItemPrefabs/Poultry/Egg" })";
constexpr const char* ForFree = R"("costToClear": ["None"])";

class LandTest : public PayingTest {
protected:
    /// Four cells by four, from (x, 4).
    static std::string Cloud(const std::string& name, const std::string& fields, int x = 4) {
        // The .5 puts the object in the middle of cell (x + 1, 5), which its land covers: x = 4
        // gives (5, 5), the cell Clouded, and x = 0 gives (1, 5). The fields follow a comma, so
        // they must not be empty.
        return R"("/)" + name + R"(": { "extends": "Templates/Board/CloudedLand", "position": [)" +
               std::to_string(x + 1) + R"(.5, 0, 5.5], "TapToClear": { "displayName": ")" + name + R"(", )" + fields +
               "} }";
    }

    // Inactive lands are searched too, because a switch keeps one of its two lands turned off. A
    // wrong name throws, as there is no land to refer to.
    static TapToClear& Land(const std::string& name) {
        for (TapToClear* land : SceneManager::FindAll<TapToClear>(Include::Inactive)) {
            if (land->displayName == name)
                return *land;
        }
        throw std::out_of_range("No land is named " + name);
    }

    void CloseWindows() {
        player.RunSeconds(1);
        AppInterface::UIManager->CloseAllNonOverlayWindows();
    }
};

TEST_F(LandTest, AnItemPriceIsChargedOnceAndTheLandOpensWhenItLands) {
    Start(Cloud("Glade", ThreeEggs));
    Pantry().AddItemID(Egg, 2);
    Land("Glade").DidTapItemUi();
    EXPECT_EQ(Stored(Egg), 2);

    // With 6 eggs in store, two taps at a price of 3 must leave 3, not 0. The land stays shaded
    // until the eggs have flown there.
    Pantry().AddItemID(Egg, 4);
    Land("Glade").DidTapItemUi();
    Land("Glade").DidTapItemUi();
    EXPECT_EQ(Stored(Egg), 3);
    EXPECT_TRUE(Ground().IsAreaShaded(Clouded));
    player.RunSeconds(3);
    EXPECT_FALSE(Ground().IsAreaShaded(Clouded));
}

// Only the energy price answers a tap that falls short; an item price leaves the screen as it was.
TEST_F(LandTest, ATapShortOfItemsChargesNothingAndShowsNothing) {
    Start(Cloud("Glade", ThreeEggs));
    Pantry().AddItemID(Egg, 2);
    // Lets the screen settle first, so that texts still changing after the start are not blamed on
    // the tap.
    player.RunSeconds(0.5);
    const std::vector<std::string> before = UiProbe::VisibleTexts();
    Land("Glade").DidTapItemUi();
    player.RunSeconds(0.5);
    EXPECT_EQ(UiProbe::VisibleTexts(), before);
    EXPECT_FALSE(AppInterface::UIManager->AnyNonOverlayWindowOpen());
    EXPECT_EQ(Stored(Egg), 2);
    EXPECT_TRUE(Ground().IsAreaShaded(Clouded));
}

TEST_F(LandTest, LandPaidForWithItemsIsNotLostOnTheirWay) {
    Start(Cloud("Glade", ThreeEggs) + "," + Cloud("Hill", ThreeEggs, 0));
    // Exactly enough for both lands at 3 each. The crash and the journey follow their taps
    // directly, while the eggs are still on their way, and the 0 at the end shows that both prices
    // were taken.
    Pantry().AddItemID(Egg, 6);
    Land("Glade").DidTapItemUi();
    SaveAndCrash();
    EXPECT_FALSE(Ground().IsAreaShaded(Clouded));

    Land("Hill").DidTapItemUi();
    TravelAndReturn();
    EXPECT_FALSE(Ground().IsAreaShaded({1, 5}));
    EXPECT_EQ(Stored(Egg), 0);
}

TEST_F(LandTest, LandOpensAtOnceWhenNoIconCanFly) {
    constexpr int Token = 9020;
    AddItemKind("Token", R"("BaseItemScript": { "uniqueId": 9020, "storageCategory": null })");
    Start(Cloud("Glade",
                R"("costToClear": { "costType": "Items", "currencyCost": 1, "itemCost": "ItemPrefabs/Test/Token" })"));
    // Without this target the icon has nowhere to fly, so no landing would ever open the land. The
    // check after the tap therefore runs no frames in between.
    Destroy(*Level().overflowBubble->Owner().Find("StorageDooberTarget"));
    player.RunFrames();
    Pantry().AddItemID(Token, 1);
    Land("Glade").DidTapItemUi();
    EXPECT_FALSE(Ground().IsAreaShaded(Clouded));
}

TEST_F(LandTest, TwoFreePiecesClearTogetherAndAgainAfterAReset) {
    Start(Cloud("Glade", ForFree) + "," + Cloud("Hill", ForFree, 0));
    CloseWindows();
    player.RunSeconds(2);
    EXPECT_FALSE(Ground().IsAreaShaded(Clouded));
    EXPECT_FALSE(Ground().IsAreaShaded({1, 5}));

    // The reset brings the shade back at once. Being free, the land then clears again without a
    // tap.
    Land("Glade").ResetSelf();
    EXPECT_TRUE(Ground().IsAreaShaded(Clouded));
    player.RunSeconds(2);
    EXPECT_FALSE(Ground().IsAreaShaded(Clouded));
}

TEST_F(LandTest, AResetLandKeepsOneNoticeThatItIsReady) {
    Start(Cloud("Glade", R"("costToClear": ["Energy", 5], "notification": true)"));
    player.RunFrames(2);
    EXPECT_EQ(Notifications("Glade is ready to clear!"), 1);
    Land("Glade").ResetSelf();
    player.RunFrames(2);
    EXPECT_EQ(Notifications("Glade is ready to clear!"), 1);
}

TEST_F(LandTest, ASwitchNeverOpensTheLandNorBringsBackWhatWasPaidFor) {
    // Both lands cover the same cells. Fog stands there until level 2, then the switch puts Glade,
    // which costs energy, in its place.
    Start(Cloud("Fog", R"("requiredLevel": 2, "notification": true)") + "," +
          Cloud("Glade", R"("costToClear": ["Energy", 5])") + R"(,
          "/Switch": { "TapToClearSwitch": { "preUnlock": "@Level/Fog", "postUnlock": "@Level/Glade" } },
          "/DefaultItems/Shell": { "extends": "ItemPrefabs/Treasures/Shell", "position": [6, 0, 6] })");
    // The shell lies under both lands and is discovered when the ground opens. Finding it
    // undiscovered after the swap shows that the ground did not open between Fog and Glade.
    const auto isShellDiscovered = [] { return Ground().GetItemInPosition({6, 6})->IsDiscovered(); };
    player.RunFrames(2);
    EXPECT_FALSE(Land("Glade").Owner().IsActiveSelf());
    EXPECT_EQ(Notifications("Fog is ready to clear!"), 1);

    AppInterface::PlayerLevelManager->GainExp(30);
    player.RunFrames(3);
    EXPECT_FALSE(Land("Fog").Owner().IsActiveSelf());
    EXPECT_TRUE(Ground().IsAreaShaded(Clouded));
    EXPECT_FALSE(isShellDiscovered());
    EXPECT_EQ(Notifications("Fog is ready to clear!"), 0);

    Land("Glade").DidTapItemUi();
    EXPECT_TRUE(isShellDiscovered());
    // Glade is paid for by now, so after the restart the switch must not cover the ground with it
    // again.
    player.Restart();
    EXPECT_FALSE(Ground().IsAreaShaded(Clouded));
}

TEST_F(LandTest, ASwitchWhoseGateIsAlreadyOpenWaitsForItsLevel) {
    // Fog's level is already reached at the start, so the switch can act right away. The ground
    // must still be shaded afterwards, and only paying for Glade opens it.
    Start(Cloud("Fog", R"("requiredLevel": 1)") + "," + Cloud("Glade", R"("costToClear": ["Energy", 5])") +
          R"(, "/Switch": { "TapToClearSwitch": { "preUnlock": "@Level/Fog", "postUnlock": "@Level/Glade" } })");
    player.RunFrames(3);
    EXPECT_TRUE(Ground().IsAreaShaded(Clouded));
    Land("Glade").DidTapItemUi();
    EXPECT_FALSE(Ground().IsAreaShaded(Clouded));
}

constexpr int Ruin = 9010;

class RepairTest : public PayingTest {
protected:
    /// Two eggs turn a ruin into flour.
    void StartWithRuins(const std::string& fields, const std::vector<Vector2Int>& cells) {
        // The fields go in after a comma, so they must not be empty. The id 9010 repeats Ruin,
        // which the JSON text cannot name.
        AddItemKind("Ruin", R"("BaseItemScript": { "uniqueId": 9010, "displayName": "Ruin" },
            "Repairable": { "requiredItem": "ItemPrefabs/Poultry/Egg", "requiredItemCount": 2,
                            "repairedItem": "ItemPrefabs/Grain/Flour", )" +
                                fields + "}");
        Start();
        PutAll(Ruin, cells);
        // With a price of 2, one charge leaves 3 and a second would leave 1.
        Pantry().AddItemID(Egg, 5);
        player.RunFrames(2);
    }

    static void Tap(Vector2Int cell) { At<Repairable>(cell).DidTapItemUi(); }
};

TEST_F(RepairTest, ADeliveryIsChargedOnceAndItsTimerOutlivesACrash) {
    // Ten minutes are the 600 seconds skipped below. The first tap pays and starts the timer, the
    // second and the one after the crash come too early and change nothing, and the tap after the
    // skip collects the flour.
    StartWithRuins(R"("repairTimeHMS": [0, 10, 0])", {{3, 3}});
    EXPECT_EQ(Notifications("Ruin is ready to repair!"), 1);
    Tap({3, 3});
    Tap({3, 3});
    SaveAndCrash();
    Tap({3, 3});
    EXPECT_EQ(KindAt({3, 3}), Ruin);

    player.SkipSeconds(600);
    player.RunFrames(2);
    Tap({3, 3});
    EXPECT_EQ(KindAt({3, 3}), Flour);
    EXPECT_EQ(Stored(Egg), 3);
    EXPECT_EQ(Notifications("Ruin is ready to repair!"), 0);
}

TEST_F(RepairTest, AChainRepairsEachMemberOnceForOnePrice) {
    // The first five cells touch one another and (7, 7) stands apart. Four of them form a square,
    // so (4, 4) can be reached from two sides but must be repaired only once.
    StartWithRuins(R"("repairAdjacent": true)", {{3, 3}, {4, 3}, {3, 4}, {4, 4}, {5, 4}, {7, 7}});
    int repairs = 0;
    // The handler refers to a local variable and no owner ends the subscription, so it has to be
    // removed by hand before the test returns.
    const SubscriptionId counting = Repairable::Repaired.SubscribeUnowned([&] { ++repairs; });
    Tap({3, 3});
    player.RunSeconds(4);
    Repairable::Repaired.Unsubscribe(counting);

    EXPECT_EQ(repairs, 5);
    EXPECT_EQ(Count(Flour), 5);
    EXPECT_EQ(KindAt({7, 7}), Ruin);
    EXPECT_EQ(Stored(Egg), 3);

    // A bound action may call for a repair again within the frame.
    Repairable& lone = At<Repairable>({7, 7});
    const SubscriptionId again = Repairable::Repaired.SubscribeUnowned([&] { ++repairs; });
    lone.DoRepair();
    lone.DoRepair();
    Repairable::Repaired.Unsubscribe(again);
    // Five from the chain and one from the lone ruin; the second call within the frame adds
    // nothing.
    EXPECT_EQ(repairs, 6);
}

} // namespace
