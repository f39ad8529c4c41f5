/*
 * Tests what the pantry accepts, keeps and gives back, first through its manager and then through
 * its window. Drive plays the window as a player would, and the stored counts are read from the
 * manager afterwards, so the two are checked against each other.
 */
#include "KitchenTest.h"

#include "engine/ui/UiProbe.h"
#include "engine/ui/widgets/Text.h"
#include "game/kitchen/pantry/Storable.h"

namespace {

using PantryTest = KitchenTest;

TEST_F(PantryTest, CategoriesShareTheirLimitAcrossARestart) {
    Pantry().AddItemID(Strawberry, 30);
    Pantry().AddItemID(BerryJam, 8);
    Pantry().AddItemID(Scraps, 5);
    player.Restart();

    EXPECT_TRUE(Pantry().HasRoomForAllItems({Template(Egg), Template(Pancakes)}));
    // One egg and one Pancakes still fit together, but three eggs do not. The 99 chicks pass, so
    // this limit does not hold them back.
    EXPECT_FALSE(Pantry().HasRoomForAllItems({Template(Egg)}, {3}));
    EXPECT_TRUE(Pantry().HasRoomForAllItems({Template(Chick)}, {99}));
}

TEST_F(PantryTest, RemovesAllOrNothing) {
    Pantry().AddItemID(Egg, 2);
    EXPECT_FALSE(Pantry().RemoveItemID(Egg, 3));
    // Succeeds only if the refused removal of three left both eggs in place.
    EXPECT_TRUE(Pantry().RemoveItemID(Egg, 2));
    // A count that reaches zero loses its entry.
    EXPECT_FALSE(Pantry().StoredItemCounts().Contains(Egg));
}

TEST_F(PantryTest, ATappedItemWaitsForRoomAndIsStoredOnce) {
    // Fills the room that eggs share, so the first tap must leave the egg on the board.
    Pantry().AddItemID(Strawberry, 40);
    const int eggs = CountOnBoard(Egg);
    auto& egg = Placed<Storable>(Egg);
    egg.DidTapItemUi();
    EXPECT_EQ(CountOnBoard(Egg), eggs);

    Pantry().Clear();
    egg.DidTapItemUi();
    // The second tap reaches an egg that is already stored and must not add another.
    egg.DidTapItemUi();
    EXPECT_EQ(CountOnBoard(Egg), eggs - 1);
    EXPECT_EQ(Pantry().GetCountOfItem(Egg), 1);
}

TEST_F(PantryTest, TheWindowThrowsAwayThePickedNumberAfterAsking) {
    Pantry().AddItemID(Strawberry, 5);
    Drive(R"(tap item "Pantry"
             tap "Strawberry"
             repeat 2 tap "More"
             tap "Discard"
             wait 1)");
    // One is picked at first and two more taps make three. Discard only asks, so all five remain
    // until Throw Away leaves 5 - 3 = 2.
    EXPECT_EQ(Pantry().GetCountOfItem(Strawberry), 5);
    Drive(R"(tap "Throw Away"
             wait until text "x2")");
    EXPECT_EQ(Pantry().GetCountOfItem(Strawberry), 2);
}

TEST_F(PantryTest, AStepButtonAndItsSignFadeTogetherAtTheEndOfTheRange) {
    Pantry().AddItemID(Strawberry, 2);
    Drive(R"(tap item "Pantry"
             tap "Strawberry"
             wait 0.2)");
    // One is picked at first: there is no fewer to pick, and one more reaches the two in store.
    const auto sign = [](std::string_view name) {
        const std::vector<SceneObject*> shown = UiProbe::ShownObjectsCalled(name);
        return shown.empty() ? Color::White : shown.front()->Find("Label")->RequireComponent<Text>().color;
    };
    EXPECT_NE(sign("Fewer"), Color::White);
    EXPECT_EQ(sign("More"), Color::White);
    // Now both are picked, so the buttons change places: fewer is possible, more is not.
    Drive("tap \"More\"\nwait 0.2");
    EXPECT_EQ(sign("Fewer"), Color::White);
    EXPECT_NE(sign("More"), Color::White);
}

} // namespace
