/*
 * Tests that component state lands in the save and finds its way back to a newly spawned object.
 * The counters keep their record in the data of the level around them, keyed by object path, while
 * the hideable is recognised by a unique name. Each round trip has to save, relaunch and spawn the
 * objects again, since the record is matched to a new object.
 */
#include "SavingTest.h"
#include "core/reflection/Describe.h"
#include "game/foundation/persistence/PersistedHideable.h"
#include "game/foundation/persistence/PersistedItemComponent.h"

using testing::IsSupersetOf;

namespace {

struct ShedCounterState {
    int count = 0;
};

template <class Base>
class Counting : public Base {
public:
    int Increment() {
        ++this->InternalState().count;
        this->NotifyStateChanged();
        return this->InternalState().count;
    }
};

class ShedCounter : public Counting<PersistedComponent<ShedCounterState>> {};
class LooseShedCounter : public Counting<PersistedMaybeItemComponent<ShedCounterState>> {};

DESCRIBE_SAVED(ShedCounterState).Field("count", &ShedCounterState::count);
DESCRIBE(ShedCounter);
DESCRIBE(LooseShedCounter);

class PersistedComponentsTest : public SavingTest {
protected:
    // The levelID goes into unlockId, which decides whose level data receives the shed's records.
    SceneObject& SpawnShedInLevel(int levelID) {
        SceneObject& level = Spawn(R"({
            "extends": "Templates/Level", "name": "Level", "/Shed": { "ShedCounter": {}, "LooseShedCounter": {} },
            "ExpeditionLevel": { "defaultItemsParent": "@DefaultItems", "overflowBubble": "@OverflowBubble",
                                 "unlockId": )" +
                                   std::to_string(levelID) + "} }");
        return *level.Find("Shed");
    }
};

TEST_F(PersistedComponentsTest, EachLevelKeepsItsComponentsRecordsUnderTheirPaths) {
    SceneObject& shed = SpawnShedInLevel(2);
    shed.GetComponent<ShedCounter>()->Increment();
    const std::string path = shed.Path();
    // The loose counter has a record too, although nothing has incremented it.
    EXPECT_THAT(Saves().GetLevelData(2).persistedObjects.Keys(),
                IsSupersetOf({path + "/_ShedCounter", path + "/_LooseShedCounter"}));
    Saves().DoSave();

    // The second round changes a record that was loaded, and so is a copy of the stored one.
    for (const int count : {2, 3}) {
        Relaunch();
        EXPECT_EQ(SpawnShedInLevel(2).GetComponent<ShedCounter>()->Increment(), count);
        Saves().DoSave();
    }
    // The level 2 count has reached 3 by now, but the same shed in level 5 starts from nothing.
    EXPECT_EQ(SpawnShedInLevel(5).GetComponent<ShedCounter>()->Increment(), 1);
}

TEST_F(PersistedComponentsTest, AComponentOutsideAnyLevelStillWorks) {
    ExpectError("is not inside a level");
    // Without a level there is no level data to hold the record, so an error is reported, yet the
    // state can still be used in memory.
    EXPECT_EQ(Spawn<ShedCounter>(R"({ "ShedCounter": {} })").Increment(), 1);
}

TEST_F(PersistedComponentsTest, AHideableIsFoundAgainByItsUniqueName) {
    const auto spawn = [&](const std::string& name) {
        return &Spawn<PersistedHideable>(R"({ "ObjectUniqueName": { "uniqueName": ")" + name + R"(" },
                                              "PersistedHideable": { "objectToHide": "@Sign" }, "/Sign": {} })");
    };
    PersistedHideable* shop = spawn("Shop");
    EXPECT_FALSE(shop->objectToHide->IsActiveSelf());
    shop->Show();
    Saves().DoSave();

    Relaunch();
    EXPECT_TRUE(spawn("Shop")->objectToHide->IsActiveSelf());
    // Map has the same layout as Shop but was not shown before the save, so its sign keeps the
    // hidden default.
    EXPECT_FALSE(spawn("Map")->objectToHide->IsActiveSelf());
}

} // namespace
