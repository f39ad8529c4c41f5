/*
 * Checks that a food truck follows the player from level to level without being doubled, and that
 * neither its dish nor its unlock reward is lost or paid twice. The travel tests park a truck at
 * home, cook in it or remove it, then move between levels and restart, counting trucks and dishes
 * at the stops. The other two cover the unlock cut scene and the window that lists what a boat
 * trip takes along.
 */
#include "KitchenTest.h"

#include "engine/ui/UiProbe.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/kitchen/trucks/TruckUnlockSequence.h"
#include "game/menus/UIManager.h"
#include "game/menus/debug/BoardCheats.h"
#include "support/game/SampleItems.h"

using namespace SampleItems;

namespace {

class TrucksTest : public KitchenTest {
protected:
    static constexpr int GullRock = 3;

    // Looked up anew on each call, so it can be used after a journey, when an older reference may
    // no longer hold.
    static ApplianceScript& Truck() { return Placed<ApplianceScript>(SnackTruck); }

    // A failed ASSERT leaves only this helper and not the test that called it, so the test runs on
    // without a truck.
    static void ParkTruck(Vector2Int near) {
        const auto cell = GameLevel::Current()->Ground()->GetFreePositionForItemNearPosition(
            near, Template(SnackTruck).gridSize, GroundType::Road);
        ASSERT_TRUE(cell);
        ASSERT_TRUE(World().AddItem(SnackTruck, cell));
    }
};

TEST_F(TrucksTest, ADishFinishedOnTheRoadIsNotFinishedAgainAtHome) {
    ParkTruck({9, 8});
    StartCooking(Truck(), "Berry Jam");
    int finished = 0;
    // The event is static and the handler refers to a local counter, so it has to be unsubscribed
    // before the test returns.
    const SubscriptionId counting = ApplianceScript::FinishedCooking.SubscribeUnowned([&] { ++finished; });

    TravelTo(SceneManifest::Instance()->Find(Cove));
    Skip(20);
    Truck().DidTapItemUi();
    EXPECT_EQ(Pantry().GetCountOfItem(BerryJam), 1);

    TravelTo(&SceneManifest::Instance()->Home());
    // Gives a copy left at home the frames in which it could finish the same dish, which would
    // bring the counter to 2.
    player.RunFrames(2);
    ApplianceScript::FinishedCooking.Unsubscribe(counting);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(CountOnBoard(SnackTruck), 1);
    EXPECT_FALSE(Truck().IsCooking());
}

// Once a truck is gone for good, no copy of it may come back from a level it stood in before: with the old truck that
// a reset brings back, repaired again, there would be more trucks than the roads have room for.
TEST_F(TrucksTest, ATruckRemovedForGoodLeavesNoCopyBehind) {
    ParkTruck({9, 8});
    TravelTo(SceneManifest::Instance()->Find(Cove));
    // Shows that the truck came along; otherwise the reset below would prove nothing.
    ASSERT_EQ(CountOnBoard(SnackTruck), 1);
    BoardCheats::ResetLevel();
    ASSERT_EQ(CountOnBoard(SnackTruck), 0);

    TravelTo(&SceneManifest::Instance()->Home());
    EXPECT_EQ(CountOnBoard(SnackTruck), 0);
    // The restart repeats the check on what was saved.
    player.Restart();
    EXPECT_EQ(CountOnBoard(SnackTruck), 0);
}

// Gull Rock has no road: the trucks wait there in memory only, and a quit leaves them in the level they came from.
TEST_F(TrucksTest, AfterAQuitWhereNoTruckParksTheTruckIsWhereItLastStoodAndPaysOnce) {
    ParkTruck({9, 8});
    StartCooking(Truck(), "Berry Jam");
    TravelTo(SceneManifest::Instance()->Find(Cove));
    Skip(20);
    Truck().DidTapItemUi();
    ASSERT_EQ(Pantry().GetCountOfItem(BerryJam), 1);

    TravelTo(SceneManifest::Instance()->Find(GullRock));
    player.Restart();
    TravelTo(&SceneManifest::Instance()->Home());
    // The truck stood at home first and at the cove last, so only the cove may still have it.
    EXPECT_EQ(CountOnBoard(SnackTruck), 0);
    TravelTo(SceneManifest::Instance()->Find(Cove));
    ASSERT_EQ(CountOnBoard(SnackTruck), 1);
    EXPECT_FALSE(Truck().IsCooking());
    // If the loaded truck still held its dish, this second tap would bring the jam to 2.
    Truck().DidTapItemUi();
    player.RunFrames(2);
    EXPECT_EQ(Pantry().GetCountOfItem(BerryJam), 1);
}

TEST_F(TrucksTest, TheCutScenePaysAtOnceAndListsWhatTheTruckCanCook) {
    Pantry().AddItemID(Egg, 1);
    TravelTo(SceneManifest::Instance()->Find(Cove));
    ParkTruck({15, 9});
    const ApplianceScript& truck = Truck();
    // Read after the truck is placed and right before the scene plays, so that the differences are
    // the scene's alone.
    const int gold = AppInterface::CurrencyManager->GoldAmount();
    const int energy = AppInterface::EnergyManager->CurrentEnergy();

    TruckUnlockSequence& sequence = *GameLevel::Current()->truckUnlockSequence;
    sequence.Play();
    // No frame runs between Play and these checks, so the payment has to happen inside Play and
    // not when the window is closed.
    EXPECT_EQ(AppInterface::CurrencyManager->GoldAmount(), gold + truck.goldReward);
    EXPECT_EQ(AppInterface::EnergyManager->CurrentEnergy(), energy + truck.energyReward);
    ASSERT_EQ(sequence.Rewards.size(), 3);
    // The order counts too: experience, then energy, then gold.
    EXPECT_EQ(sequence.Rewards[0].expAmount, truck.expReward);
    EXPECT_EQ(sequence.Rewards[1].energyAmount, truck.energyReward);
    EXPECT_EQ(sequence.Rewards[2].goldAmount, truck.goldReward);
    // Compares addresses: the list has to point at the recipe itself, and hold no other.
    EXPECT_THAT(sequence.UnlockedRecipes, testing::ElementsAre(&RecipeNamed("Sunny Eggs")));

    Drive("wait until widget \"Hooray!\"\ntap \"Hooray!\"\nwait 0.5\nexpect no window TruckUnlockWindow");
}

} // namespace

TEST_F(TrucksTest, TheBoatWindowNamesWhatComesAlongAndSaysWhenNothingDoes) {
    TravelTo(SceneManifest::Instance()->Find(Cove));
    std::vector<BaseItemScript*> carried;
    for (BaseItemScript* item : World().GetAllItems()) {
        if (item->CanBeTransported())
            carried.push_back(item);
    }
    // With nothing to carry, the name check would have no item to look for.
    ASSERT_FALSE(carried.empty());
    const std::string name = carried.front()->displayName;
    AppInterface::UIManager->ShowBoatStorageMenu();
    Drive("wait 0.5");
    EXPECT_TRUE(UiProbe::ShowsText(name));
    EXPECT_FALSE(UiProbe::ShowsText("Nothing on this island can come along"));

    Drive("tap \"Set sail\"\nwait 0.5");
    // Uses the pointers collected above, so nothing before this loop may remove those items or
    // leave the level.
    for (BaseItemScript* item : carried)
        item->DestroySelf(true, false);
    AppInterface::UIManager->ShowBoatStorageMenu();
    Drive("wait 0.5");
    EXPECT_TRUE(UiProbe::ShowsText("Nothing on this island can come along"));
}
