/*
 * Checks what survives a restart, a drag or a trip between levels: which items exist, their cells
 * and the states of their components. The tests usually change a board, call Restart and look the
 * items up again by cell. Others plant records directly in the saved map, or pass record lists to
 * the transport code. The last test leaves saving aside and walks the game's real item content in
 * search of cycles.
 */
#include "core/reflection/Describe.h"
#include "game/board/BoardTest.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/DummyItem.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/level/ItemTransportManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"

using namespace SampleItems;

using testing::ElementsAre;
using testing::SizeIs;
using Cell = Vector2Int;

struct TallyState {
    int count = 0;
};

// A minimal component with a saved state, whose count shows whether that state came through. Add
// raises the count before it notifies, so whoever is told of the change reads the new value.
class Tally : public PersistedItemComponent<TallyState> {
public:
    int Count() const { return InternalState().count; }
    void Add() {
        ++InternalState().count;
        NotifyStateChanged();
    }
};

DESCRIBE_SAVED(TallyState).Field("count", &TallyState::count);
DESCRIBE(Tally);

class ItemSave : public BoardTest {
protected:
    // Must equal the uniqueId in the JSON below, which is plain text and cannot refer to this
    // constant.
    static constexpr int Counter = 9003;

    ItemSave() { AddItemKind("Counter", R"("BaseItemScript": { "uniqueId": 9003 }, "Tally": {})"); }

    static ItemDataMap& Records() { return AppInterface::PersistenceManager->ItemsForLevel(0); }
    // Looks the item up afresh on each call, because a restart rebuilds the board and references
    // taken before it no longer hold.
    static Tally& TallyAt(Cell cell) { return Ref(Ground().GetItemInPosition(cell))->RequireComponent<Tally>(); }
};

TEST_F(ItemSave, PlacedItemsAreMadeOnceAndKeepTheirCellsAndStates) {
    Start(R"("/DefaultItems/Counter": { "extends": "ItemPrefabs/Test/Counter", "position": [2, 0, 3] },
             "/DefaultItems/Crate": { "extends": "ItemPrefabs/Test/Crate", "position": [5.5, 0, 5.5] })");
    BaseItemScript& counter = *Ground().GetItemInPosition({2, 3});
    // Copied out now, since the item itself does not outlive the restart.
    const int64_t id = counter.instanceID;
    TallyAt({2, 3}).Add();
    counter.Renderer()->SetModelRotation(90);
    Move(counter, {1, 6});

    player.Restart();

    // Still two: the level's default items are not placed a second time, even though the counter
    // has left its default cell (2, 3) empty.
    EXPECT_EQ(GameLevel::ItemCount(), 2);
    EXPECT_THAT(CellsOf(Crate), ElementsAre(Cell(5, 5)));
    EXPECT_EQ(TallyAt({1, 6}).Count(), 1);
    EXPECT_EQ(TallyAt({1, 6}).BaseItem()->instanceID, id);
    EXPECT_EQ(TallyAt({1, 6}).BaseItem()->Renderer()->ModelRotation(), 90);
}

TEST_F(ItemSave, AComponentWithoutASavedStateDoesNotResetThoseAfterIt) {
    Start();
    // The record and the item disagree in both directions: the record has nothing for the
    // renderer, and its Retired entry belongs to no component of a Counter.
    const auto record = ItemData::Create(Counter, {2, 2});
    record->componentData = std::make_shared<RecordMap>();
    (*record->componentData)["Tally"] = std::make_shared<TallyState>(TallyState{5});
    (*record->componentData)["Retired"] = std::make_shared<TallyState>(TallyState{1});

    const BaseItemScript& item = *Items().AddItem(record, false);

    EXPECT_EQ(TallyAt({2, 2}).Count(), 5);
    // The given entries keep their order, the ownerless one included, and the state the renderer
    // lacked is added at the end.
    EXPECT_THAT(item.ItemData()->componentData->Keys(), ElementsAre("Tally", "Retired", "BaseItemRendererScript"));
}

TEST_F(ItemSave, ASaveDuringADragKeepsTheCellItWasLiftedFrom) {
    Start();
    BaseItemScript& counter = Put(Counter, {2, 2});
    Hold(counter, {-5, 40});
    // The state changes while the counter hangs at (-5, 40). The save must take the new count but
    // not that position.
    counter.RequireComponent<Tally>().Add();

    player.Restart();

    EXPECT_EQ(TallyAt({2, 2}).Count(), 1);
}

TEST_F(ItemSave, ASaveWhileHeldOverAnotherItemLeavesBothOnTheirCells) {
    Start();
    BaseItemScript& counter = Put(Counter, {2, 2});
    Put(Egg, {5, 5});
    // Saving the cell under the hand would give two items the cell (5, 5), and one of them would
    // be lost or moved on loading.
    Hold(counter, {5, 5});
    counter.RequireComponent<Tally>().Add();

    player.Restart();

    EXPECT_THAT(CellsOf(Counter), ElementsAre(Cell(2, 2)));
    EXPECT_EQ(TallyAt({2, 2}).Count(), 1);
    EXPECT_EQ(KindAt({5, 5}), Egg);
}

TEST_F(ItemSave, RecordsThatCannotBePlacedAreReportedAndKept) {
    Start();
    // Written straight into the saved map: one record is of an unknown kind, the other lies
    // outside the board.
    for (const auto& record : {ItemData::Create(8999, {1, 1}), ItemData::Create(Egg, {50, 1})})
        Records()[record->instanceID] = record;
    const BaseItemScript& wheat = Put(Wheat, {3, 3});
    ExpectError("the key already exists");
    EXPECT_EQ(Items().AddItem(wheat.ItemData(), false), nullptr);

    ExpectError("trying to create item with id: 8999 that doesn't exist!");
    ExpectError("Not adding item 111 because out of bounds: (50, 1)");
    player.Restart();

    EXPECT_EQ(GameLevel::ItemCount(), 1);
    EXPECT_EQ(KindAt({3, 3}), Wheat);
    // The wheat's record and the two that could not be placed; a failed placement must not erase
    // what was saved.
    EXPECT_THAT(Records(), SizeIs(3));
}

TEST_F(ItemSave, CarriedItemsSurviveARestartAndArriveWithTheirStates) {
    Start();
    Put(Counter, {5, 5}).RequireComponent<Tally>().Add();
    Put(Egg, {6, 6});
    Put(Wall, {7, 7});
    Put(Wheat, {2, 6});
    Ground().ShadeNode({2, 6}, false);

    // Takes the counter and the egg along. The wall and the wheat on shaded land stay behind,
    // which leaves 2.
    AppInterface::ItemTransportManager->SaveItems();
    EXPECT_EQ(GameLevel::ItemCount(), 2);
    // The first restart delivers the carried items, and the second shows that they are not
    // delivered again: 2 that stayed and 2 that arrived make 4.
    player.Restart();
    player.Restart();

    EXPECT_EQ(GameLevel::ItemCount(), 4);
    EXPECT_EQ(TallyAt({0, 0}).Count(), 1);
    EXPECT_EQ(KindAt({0, 1}), Egg);
    EXPECT_EQ(KindAt({2, 6}), Wheat);
}

TEST_F(ItemSave, PlainItemsTravelInABarrelAndEachArrivalWaitsItsTurn) {
    Start();
    BaseItemScript& counter = Put(Counter, {5, 5});
    counter.RequireComponent<Tally>().Add();
    const std::shared_ptr<ItemData> whole = counter.ItemData();
    counter.DestroySelf(false, false);
    ItemDataList records{ItemData::Create(Egg), ItemData::Create(Egg), whole, ItemData::Create(Egg)};

    // Four records make two arrivals, the counter and one barrel holding the three eggs. Starting
    // from 1, the returned time has moved on by 0.6 for both together.
    EXPECT_FLOAT_EQ(ItemTransportManager::SpawnItemList(records, nullptr, 1, true), 1.6f);

    EXPECT_THAT(records, SizeIs(0));
    EXPECT_EQ(TallyAt({0, 0}).Count(), 1) << "The record with states arrives first, and whole.";
    const BaseItemScript& barrel = *Ground().GetItemInPosition({0, 1});
    EXPECT_EQ(barrel.uniqueId, AppInterface::ItemTransportManager->barrelTemplate->uniqueId);
    EXPECT_THAT(barrel.RequireComponent<Consumable>().SharedState()->dropItemIDs, ElementsAre(Egg, Egg, Egg));
}

TEST_F(ItemSave, WithoutRoomPlainItemsAreKeptAsNewRecordsOfTheirKind) {
    Start();
    FillWith(Wheat);
    // Kept apart because SpawnItemList changes the list it is given, and the old instance IDs are
    // needed for the comparison.
    const std::vector<std::shared_ptr<ItemData>> carried{ItemData::Create(Egg), ItemData::Create(Egg)};
    ItemDataList records = carried;

    EXPECT_FLOAT_EQ(ItemTransportManager::SpawnItemList(records, nullptr, 0, true), 0);

    ASSERT_THAT(records, SizeIs(2));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]->prefabID, Egg);
        EXPECT_NE(records[i]->instanceID, carried[i]->instanceID);
    }
}

using ItemContent = GameTest;

/// Nothing guards against these at run time, and the game would hang.
TEST_F(ItemContent, NoChainOrPlaceholderLeadsBackToItself) {
    player.Start();
    const std::vector<BaseItemScript*> items = ItemFactory::AllItems();
    // A placeholder leads to each item it may turn into, any other item only to its merge result,
    // which is null at the end of a chain.
    const auto successors = [](const BaseItemScript& item) {
        const auto* dummy = dynamic_cast<const DummyItem*>(&item);
        return dummy ? dummy->GetPossibleItems() : std::vector{item.nextMergeItem.Get()};
    };

    for (BaseItemScript* start : items) {
        OrderedSet<BaseItemScript*> reached;
        reached.AddAll(successors(*start));
        // The set grows while it is being walked, and a set takes no duplicates, so each item is
        // expanded once and the walk ends even on a cycle. The start is not put in beforehand;
        // finding it afterwards means that some path led back to it. Null can be in the set, hence
        // the check.
        for (const BaseItemScript* item : reached) {
            if (item)
                reached.AddAll(successors(*item));
        }
        EXPECT_FALSE(reached.Contains(start)) << start->Owner().Name();
    }
}
