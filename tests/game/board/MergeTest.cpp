/*
 * Drives drags, drops and merges on a test board and checks where items land, what they become and
 * what they pay. The Drop tests use the shared board fixture as it is, and the Merge tests add a
 * helper that lays out a row and drops the last item at its end. Extra item kinds are added before
 * Start, and items are put down after it. Hold then drags an item without letting go, while Move
 * also releases it. Outcomes are read back by cell and kind, so most expectations are exact
 * coordinates that depend on the order in which cells are searched.
 */
#include "core/reflection/Describe.h"
#include "engine/content/Content.h"
#include "game/board/BoardTest.h"
#include "game/board/items/ConsumeOnMerge.h"
#include "game/board/items/IItemDropTarget.h"
#include "game/board/items/ItemComponent.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/items/ObtainingAndUsageInfo.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/level/MergeBonusManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/overlays/UIScript.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/stats/PlayerStatsManager.h"

using namespace SampleItems;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Cell = Vector2Int;

using Drop = BoardTest;

namespace {

/// Takes eggs dropped on its item, and keeps the list of items that a drag has lit it up for.
class EggBasket : public ItemComponent, public IItemDropTarget {
public:
    bool CanDrop(BaseItemScript& item) override { return item.uniqueId == Egg; }
    bool Drop(BaseItemScript& item) override {
        // Asks CanDrop again, so a refused item leaves the count alone and the caller learns of
        // the refusal from the false.
        if (!CanDrop(item))
            return false;
        ++eggs;
        return true;
    }
    // The list keeps the order as well as the names, so a missing, repeated or late call shows up
    // when the test compares it.
    void AddHighlighter(BaseItemScript& item) override { highlighters.push_back(item.Owner().Name() + " on"); }
    void RemoveHighlighter(BaseItemScript& item) override { highlighters.push_back(item.Owner().Name() + " off"); }

    int eggs = 0;
    std::vector<std::string> highlighters;
};

DESCRIBE(EggBasket);

} // namespace

TEST_F(Drop, ATargetLightsUpForWhatItTakesAndSwallowsItOnRelease) {
    AddItemKind("Basket", R"("BaseItemScript": { "uniqueId": 9003, "isDraggable": false }, "EggBasket": {})");
    Start();
    EggBasket& basket = Put(9003, {5, 5}).RequireComponent<EggBasket>();
    BaseItemScript& egg = Put(Egg, {1, 1});
    BaseItemScript& wheat = Put(Wheat, {1, 2});

    Hold(egg, {5, 5});
    EXPECT_EQ(egg.HightlightedTarget().Get(), &basket);
    Hold(egg, {3, 3});
    EXPECT_EQ(egg.HightlightedTarget(), nullptr);
    Move(egg, {5, 5});
    // Holding over the basket and then leaving gives the first on and off. The Move lights it
    // again, and the release puts it out, so swallowing an item must not leave the basket lit.
    EXPECT_THAT(basket.highlighters, ElementsAre("Egg on", "Egg off", "Egg on", "Egg off"));
    EXPECT_EQ(basket.eggs, 1);
    EXPECT_THAT(CellsOf(Egg), IsEmpty());

    // Wheat fails CanDrop, so the basket must not be offered as a target even while the wheat is
    // held right over it.
    Hold(wheat, {5, 5});
    EXPECT_EQ(wheat.HightlightedTarget(), nullptr);
    Move(wheat, {5, 5});
    EXPECT_EQ(basket.eggs, 1);
    EXPECT_EQ(KindAt({5, 5}), 9003);
    EXPECT_THAT(CellsOf(Wheat), SizeIs(1)) << "What the target refuses lands beside it.";
}

TEST_F(Drop, AnItemAnnouncesEachStepOfItsLifeOnce) {
    Start();
    std::vector<std::string> heard;
    const auto listen = [&heard](BaseItemScript& item) {
        const auto note = [&heard, &item](Event<>& event, std::string what) {
            // The text is copied into the handler because the parameter is gone once note returns.
            // The list and the item are held by reference, so both must still exist whenever an
            // event fires. The suffix is added when the item no longer has a level at that moment.
            event.SubscribeUnowned(
                [&heard, &item, what] { heard.push_back(what + (item.Level() ? "" : " off the board")); });
        };
        note(item.Selected, "selected");
        note(item.Deselected, "deselected");
        note(item.DragStarted, "drag");
        note(item.DragStopped, "drop");
        note(item.Destroying, "destroying");
        note(item.DestroyingPermanent, "for good");
        note(item.Destroyed, "destroyed");
    };
    BaseItemScript& egg = Put(Egg, {1, 1});
    listen(egg);
    Hold(egg, {3, 3});
    // Hold has already selected the egg and begun the drag, so this call adds nothing to the list,
    // and the Move that follows adds only the drop.
    Items().SetSelectedItem(&egg);
    Move(egg, {3, 3});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("selected", "drag", "drop"))
        << "Selected again, it says nothing.";

    // The egg is still selected from its drag, so destroying it also deselects it. By the time
    // Destroyed is raised it has left its level, while the three events before it still see one.
    egg.DestroySelf(true, false);
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("destroying", "for good", "deselected", "destroyed off the board"));

    BaseItemScript& moved = Put(Egg, {2, 2});
    listen(moved);
    // With false as the first argument the permanent event stays silent, and an item that was
    // never selected reports no deselection.
    moved.DestroySelf(false, false);
    EXPECT_THAT(heard, ElementsAre("destroying", "destroyed off the board"));

    PutAll(Wheat, {{6, 6}, {7, 6}});
    BaseItemScript& third = Put(Wheat, {0, 0});
    // The two resting wheats and this one make three, so releasing it at (5, 6) merges it. That
    // path must not raise DragStopped, unlike the plain drop above.
    third.DragStopped.SubscribeUnowned([] { ADD_FAILURE() << "A merged item is not dropped."; });
    Move(third, {5, 6});
    EXPECT_THAT(CellsOf(Sheaf), SizeIs(1));
}

TEST_F(Drop, PushesALooseItemAsideAndExplainsWhyTwoDoNotMerge) {
    Start();
    const BaseItemScript& resting = Put(Wheat, {4, 4});
    BaseItemScript& dragged = Put(Wheat, {1, 1});

    // One resting wheat and the dragged one make two, one short of a merge, so the release counts
    // as an ordinary drop on an occupied cell.
    Move(dragged, {4, 4});

    EXPECT_EQ(Ground().GetItemInPosition({4, 4}), &dragged);
    // The pushed item moves to a neighbouring cell and does not swap into (1, 1), which the
    // dragged one left empty.
    EXPECT_EQ(Ground().GetItemInPosition({3, 3}), &resting);
    EXPECT_EQ(KindAt({1, 1}), 0);
    Drive(R"(wait until text "Combine three of the same item to merge.")");
}

TEST_F(Drop, LandsOnTheNearestCellThatTakesIt) {
    Start();
    Put(Wall, {4, 4});
    BaseItemScript& egg = Put(Egg, {1, 1});

    // The first three landings fit a search in square rings around the aim, each read from its
    // lowest corner. Around the wall at (4, 4) that is (3, 3). For (9, 5) the first ring to touch
    // the field lies two cells out, and its lowest cell on the field is (7, 3). The same egg is
    // used throughout, so each drop starts where the last one ended.
    const std::pair<Cell, Cell> drops[] = {{{4, 4}, {3, 3}}, {{9, 5}, {7, 3}}, {{-3, 2}, {0, 0}}, {{90, 90}, {0, 0}}};
    for (const auto& [aimed, landed] : drops) {
        Move(egg, aimed);
        EXPECT_EQ(Ground().GetItemInPosition(landed), &egg);
        // The saved item data has to follow the landing cell and not the aimed one, or it would
        // disagree with the ground.
        EXPECT_EQ(egg.ItemData()->position(), landed);
        EXPECT_FALSE(egg.IsBeingDragged());
    }
}

TEST_F(Drop, WhatHasNowhereToGoWaitsInTheBubble) {
    Start();
    BaseItemScript& crate = Put(Crate, {0, 0});
    Hold(crate, {4, 4});
    // The held crate takes up no cells, so eggs fill the whole field. Released at (4, 4), the
    // crate covers two by two cells up to (5, 5). The four eggs beneath it find no free cell and
    // go to the bubble, which leaves the field's area less four.
    FillWith(Egg);

    ExpectError("nowhere for it to go");
    crate.OnItemDragStop();

    EXPECT_EQ(KindAt({5, 5}), Crate);
    EXPECT_EQ(Level().overflowBubble->Count(), 4);
    EXPECT_THAT(CellsOf(Egg), SizeIs(FieldSize * FieldSize - 4));
}

TEST_F(Drop, TwinsLightUpAndLeanOnlyWhileTheyWouldMerge) {
    Start();
    const BaseItemScript& twin = Put(Wheat, {4, 4});
    BaseItemScript& dragged = Put(Wheat, {1, 1});
    const auto isLit = [&] { return static_cast<bool>(twin.UI()->SelectionUIInstance); };
    const auto modelX = [&] { return twin.Renderer()->RenderQuadsContainer->Position().x; };

    Hold(dragged, {3, 4});
    EXPECT_FALSE(isLit());

    // The third wheat makes a merge possible, but the drag is held again at the same cell so that
    // the highlight is worked out anew.
    Put(Wheat, {5, 4});
    Hold(dragged, {3, 4});
    EXPECT_TRUE(isLit());
    // The twin rests at x 4 and the dragged wheat is at x 3, so a smaller x means that the model
    // leans towards it.
    EXPECT_LT(modelX(), 4);

    Hold(dragged, {1, 4});
    EXPECT_FALSE(isLit());
    // Once the drag moves out of reach the model must be back at exactly 4, with no leftover lean.
    EXPECT_EQ(modelX(), 4);

    Hold(dragged, {3, 4});
    // Destroying the dragged item in mid-drag skips the release, so this path has to put out the
    // twins' lights as well.
    dragged.DestroySelf(true, false);
    EXPECT_FALSE(isLit());
}

class Merge : public BoardTest {
protected:
    /// Drops one more at the end of a row from (2, 4).
    static void MergeRow(int itemId, int count) {
        // The count is the total, not the length of the row. With 5, four items fill (2, 4) to (5,
        // 4), and the fifth starts at (0, 0) and is dragged to (1, 4). Cell (0, 0) has to be free
        // beforehand.
        PutAll(itemId, RectInt{2, 4, count - 1, 1}.Cells());
        Move(Put(itemId, {0, 0}), {1, 4});
    }
};

TEST_F(Merge, EveryThreeMakeOneAndTheLastFoundStay) {
    Start();
    std::vector<int> counts;
    // The count passed here is the number of results made, not of items used up, and the place is
    // the drop cell (1, 4) in world coordinates, with height 0 in the middle.
    BaseItemScript::ItemsMerged.SubscribeUnowned([&](BaseItemScript& from, BaseItemScript& to, int count, Vector3 at) {
        EXPECT_EQ(from.nextMergeItem.Get(), &to);
        EXPECT_EQ(at, Vector3(1, 0, 4));
        counts.push_back(count);
    });

    // Five wheats give 5 / 3 = 1 sheaf and leave 2. The sheaf appears on the drop cell, and the
    // two wheats farthest from it stay where they were.
    MergeRow(Wheat, 5);
    EXPECT_THAT(CellsOf(Sheaf), ElementsAre(Cell(1, 4)));
    EXPECT_THAT(CellsOf(Wheat), ElementsAre(Cell(4, 4), Cell(5, 4)));
    player.RunSeconds(1);
    for (BaseItemScript* item : Items().GetAllItems()) {
        const SceneObject& model = *item->Renderer()->RenderQuadsContainer;
        EXPECT_TRUE(model.IsActiveInHierarchy());
        // After a second the models must stand exactly on their items again, the leftover wheats
        // included.
        EXPECT_EQ(model.Position(), item->GetPosition());
        item->DestroySelf(true, false);
    }

    // Six wheats give two sheaves. The first takes the drop cell and the second goes to (0, 3),
    // the first neighbour searched.
    MergeRow(Wheat, 6);
    EXPECT_THAT(CellsOf(Sheaf), ElementsAre(Cell(1, 4), Cell(0, 3)));
    EXPECT_THAT(counts, ElementsAre(1, 2));
    // The statistic counts merges, so it is 2 here although three sheaves were made.
    EXPECT_EQ(AppInterface::PlayerStatsManager->MergesMade(), 2);
}

TEST_F(Merge, AnotherItemOnTheDropCellKeepsIt) {
    Start();
    Put(Egg, {1, 4});
    // The two other wheats lie on (2, 4) and (3, 4), and the third is released over the egg. The
    // merge still happens, but the egg is not pushed aside, so the sheaf has to take a
    // neighbouring cell.
    MergeRow(Wheat, 3);

    EXPECT_EQ(KindAt({1, 4}), Egg);
    EXPECT_EQ(KindAt({0, 3}), Sheaf);
}

TEST_F(Merge, AResultWithoutRoomWaitsInTheBubbleThroughARestart) {
    AddItemKind("Plank", R"("BaseItemScript": { "uniqueId": 9003, "nextMergeItem": "ItemPrefabs/Test/Crate" })");
    Start();
    PutAll(9003, {{0, 0}, {2, 4}, {3, 4}});
    FillWith(Egg);
    // The merge frees (0, 0), (2, 4) and (3, 4), which hold no two by two block, so the crate
    // cannot be placed and waits in the bubble. The restart then checks that what waits there is
    // saved.
    Move(*Ground().GetItemInPosition({0, 0}), {1, 4});
    player.Restart();

    Level().overflowBubble->PlaceItems();
    Drive(R"(wait until text "No more room!")");
    ASSERT_EQ(Level().overflowBubble->Count(), 1);

    // Clearing these two cells completes the block from (2, 4) to (3, 5), just enough for the
    // crate.
    for (const Cell cell : {Cell(2, 5), Cell(3, 5)})
        Ground().GetItemInPosition(cell)->DestroySelf(true, false);
    Level().overflowBubble->PlaceItems();
    EXPECT_THAT(CellsOf(Crate), ElementsAre(Cell(2, 4)));
    EXPECT_EQ(Level().overflowBubble->Count(), 0);
}

TEST_F(Merge, ItemsThatAreConsumedPayOnceForEveryThree) {
    AddItemKind("Purse", R"("BaseItemScript": { "uniqueId": 9003 },
        "ConsumeOnMerge": { "dustOnConsume": 7, "itemsOnConsume": ["ItemPrefabs/Poultry/Egg"] })");
    Start();
    const int dust = AppInterface::CurrencyManager->DustAmount();
    BaseItemScript::ItemsMerged.SubscribeUnowned([] { ADD_FAILURE() << "Nothing was made."; });

    // Seven purses make 7 / 3 = 2 groups. They pay 2 * 7 = 14 dust and two eggs, and one purse is
    // left over. Nothing merges into a new item, so ItemsMerged must stay silent.
    MergeRow(9003, 7);

    EXPECT_EQ(AppInterface::CurrencyManager->DustAmount(), dust + 14);
    EXPECT_THAT(CellsOf(Egg), SizeIs(2));
    EXPECT_THAT(CellsOf(9003), SizeIs(1));
}

TEST_F(Merge, AnItemConsumedAlonePaysAThirdAndOneItemForEveryThreeListed) {
    // The list holds five eggs and two flours. The thirds are taken for each kind separately, so 5
    // / 3 gives one egg and 2 / 3 gives no flour. Taken over the whole list, 7 / 3 would give two
    // items.
    AddItemKind("Purse", R"("BaseItemScript": { "uniqueId": 9003 }, "ConsumeOnMerge": { "goldOnConsume": 2,
        "dustOnConsume": 7, "chargeOnConsume": 30, "itemsOnConsume": ["ItemPrefabs/Poultry/Egg", "ItemPrefabs/Grain/Flour",
        "ItemPrefabs/Poultry/Egg", "ItemPrefabs/Poultry/Egg", "ItemPrefabs/Grain/Flour", "ItemPrefabs/Poultry/Egg",
        "ItemPrefabs/Poultry/Egg"] })");
    Start();
    const int gold = AppInterface::CurrencyManager->GoldAmount();
    const int dust = AppInterface::CurrencyManager->DustAmount();
    const int experience = AppInterface::PlayerLevelManager->CurrentExperience();

    Put(9003, {4, 4}).RequireComponent<ConsumeOnMerge>().ConsumeSingleton();
    player.RunSeconds(3);

    // Division rounds down, so 7 dust pays 7 / 3 = 2.
    EXPECT_EQ(AppInterface::CurrencyManager->DustAmount(), dust + 2);
    EXPECT_EQ(AppInterface::CurrencyManager->GoldAmount(), gold) << "A third of 2 is nothing.";
    EXPECT_EQ(AppInterface::PlayerLevelManager->CurrentExperience(), experience);
    EXPECT_THAT(CellsOf(Egg), SizeIs(1));
    EXPECT_THAT(CellsOf(Flour), IsEmpty());
}

TEST_F(Merge, APlaceholderIsDrawnOnceAndPassesOnItsSources) {
    AddItemKind("Surprise", R"("BaseItemScript": null, "RandomItemDummy": { "uniqueId": 9003, "chanceForAnyItem": 0.5,
        "possibleItems": ["ItemPrefabs/Poultry/Egg", "ItemPrefabs/Test/Crate"] })");
    AddItemKind("Ticket", R"("BaseItemScript": { "uniqueId": 9004, "nextMergeItem": "ItemPrefabs/Test/Surprise" })");
    Start();

    // The first draw, 0.1, is below the chance of 0.5, so an item is made, and the queued integer
    // 1 picks the crate, the second in the list. The next draw, 0.9, is above it, so the second
    // AddItem returns null.
    player.platform.random.QueueValues({0.1f, 0.9f});
    player.platform.random.QueueInts({1});
    for (int shown = 0; shown < 3; ++shown)
        ItemFactory::GetPrefabBaseItem(9003)->Icon(); // showing it leaves the queued draws to the making
    Items().AddItem(9003);
    EXPECT_THAT(CellsOf(Crate), SizeIs(1));
    EXPECT_EQ(Items().AddItem(9003), nullptr);

    ItemFactory::SetupFactory(false);
    const auto kind = ItemFactory::GetPrefabBaseItem;
    // The ticket merges into the placeholder, yet it is listed as a source of the crate that the
    // placeholder may turn into. The placeholder itself does not appear in the chain.
    EXPECT_THAT(kind(Crate)->ObtainingUsage()->MergeFromChains, ElementsAre(ElementsAre(kind(9004), kind(Crate))));
    EXPECT_THAT(kind(Flour)->ObtainingUsage()->MergeFromChains,
                ElementsAre(ElementsAre(kind(Wheat), kind(Sheaf), kind(Flour))));
}

TEST_F(Merge, AKindRegisteredLaterIsMadeLikeAnyOtherAndTakesTheIdOverFromAnEarlierOne) {
    AddContent("Oddments/Pebble", R"({ "extends": "Templates/Ingredient", "BaseItemScript": { "uniqueId": 9005 } })");
    // This kind takes id 111, the one that Egg already has, so registering it tests a clash with
    // an existing kind.
    AddContent("Oddments/GoldenEgg", R"({ "extends": "Templates/Ingredient", "BaseItemScript": { "uniqueId": 111 } })");
    Start();
    // Adding content does not by itself make an item kind; the factory learns of it through
    // RegisterNewItem.
    ASSERT_EQ(ItemFactory::GetPrefabBaseItem(9005), nullptr);

    ItemFactory::RegisterNewItem(Content::Load<BaseItemScript>("Oddments/Pebble"));
    ItemFactory::RegisterNewItem(Content::Load<BaseItemScript>("Oddments/GoldenEgg"));
    EXPECT_EQ(Items().AddItem(9005, Cell(2, 2))->Owner().Name(), "Pebble");
    EXPECT_EQ(Items().AddItem(Egg, Cell(3, 2))->Owner().Name(), "GoldenEgg");
    const std::vector<SceneObject*> all = ItemFactory::AllItemPrefabs();
    EXPECT_EQ(std::ranges::count(all, &Content::Load<SceneObject>("Oddments/Pebble")), 1);
    // The replaced kind must leave the list too, or both kinds with the same id would be listed.
    EXPECT_EQ(std::ranges::count_if(all, [](const SceneObject* kind) { return kind->Name() == "Egg"; }), 0);
}

TEST_F(Merge, AKeyPlaceholderStandsForTheFirstOpenChainAndStopsAtItsEnd) {
    AddItemKind("NextKey", R"("BaseItemScript": null, "KeyItemDummy": { "uniqueId": 9003, "itemLevelSkips": 2 })");
    Start(R"("HomeLevel": { "keyItems": ["ItemPrefabs/Grain/Sheaf", "ItemPrefabs/Grain/Dough"] })");

    // Two steps on from the first key item, the sheaf, lead past flour to dough.
    EXPECT_EQ(Items().AddItem(9003, Cell(1, 1))->uniqueId, Dough);
    Level().keyItems = {ItemFactory::GetPrefabBaseItem(Dough)};
    EXPECT_EQ(Items().AddItem(9003, Cell(2, 1))->uniqueId, Loaf) << "The chain has only one step after the dough.";

    // The loaf ends the chain, and gaining it marks the chain as finished. No open chain is then
    // left for the placeholder, so it makes nothing, with or without a cell.
    AppInterface::CompendiumManager->GainedItem(Loaf);
    EXPECT_EQ(Items().AddItem(9003, Cell(3, 1)), nullptr) << "A chain whose end is known is no longer chased.";
    EXPECT_EQ(Items().AddItem(9003), nullptr);
}

TEST_F(Merge, ABonusOfferExpiresUnlessItIsBought) {
    Start();
    const auto offers = [] { return Level().MergeBonusManager()->Offers(); };
    const auto rollBonus = [&] {
        // A queued draw of 0 is the lowest possible, which makes the bonus come up whenever one
        // may be offered.
        player.platform.random.QueueValues({0});
        BaseItemScript::CreateMergeResult(*ItemFactory::GetPrefabBaseItem(Dough), {4, 0, 4}, 0);
    };
    rollBonus();
    rollBonus();
    rollBonus();
    ASSERT_THAT(offers(), SizeIs(2)) << "The third copy on the board earns no offer.";

    // Twelve gems would cover two payments of 5, so a second charge would leave 2. The 7 that
    // remain show that buying the same offer again costs nothing.
    AppInterface::CurrencyManager->SetGemsAmount(12);
    offers()[0]->Purchase();
    offers()[0]->Purchase();
    offers()[0]->OnDrag({6, 0, 1});
    EXPECT_EQ(AppInterface::CurrencyManager->GemsAmount(), 7);

    // The offer that was not bought runs out in this time, while the bought one survives both the
    // wait and the restart.
    player.SkipSeconds(600);
    player.Restart();
    player.RunSeconds(5);
    ASSERT_THAT(offers(), SizeIs(1));

    offers()[0]->OnTap();
    // A second tap must not hand out the item again. Three doughs came from the rolls, so one from
    // the offer makes four.
    offers()[0]->OnTap();
    player.Restart();
    EXPECT_EQ(KindAt({6, 1}), Dough);
    EXPECT_THAT(CellsOf(Dough), SizeIs(4));
    EXPECT_THAT(offers(), IsEmpty());
}
