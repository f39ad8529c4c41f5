/*
 * Sets up a small level in place of the home island and gives tests short ways to put, find and
 * drag items on it. The constructor adds the extra item kinds, and Start writes the level and
 * starts the player. The helpers after it work on the current level, so they need Start to have
 * run.
 */
#include "game/board/BoardTest.h"

#include "game/board/camera/CameraEvent.h"

using namespace SampleItems;

// Lives in glm so that GoogleTest finds it by the argument's namespace and prints cells readably
// in failures.
void glm::PrintTo(Vector2Int cell, std::ostream* out) {
    *out << Format("{0}", cell);
}

BoardTest::BoardTest() {
    // The ids repeat the constants Wall and Crate, so change them together.
    AddItemKind("Wall", R"("BaseItemScript": { "uniqueId": 9001, "isDraggable": false, "isWalkable": false })");
    AddItemKind("Crate", R"("BaseItemScript": { "uniqueId": 9002, "gridSize": [2, 2] })");
}

// `members` follows a comma, so it must hold at least one member, without outer braces.
void BoardTest::AddItemKind(const std::string& name, const std::string& members) {
    AddContent("ItemPrefabs/Test/" + name, R"({ "extends": "Templates/Ingredient", )" + members + "}");
}

void BoardTest::Start(const std::string& levelMembers) {
    AddContent("Templates/TestLevel", R"({
        "extends": "Templates/Level",
        "HomeLevel": { "unlockId": 0, "reachabilityStartLocations": [[0, 0]],
                       "defaultItemsParent": "@DefaultItems", "overflowBubble": "@OverflowBubble" },
        "/Board": { "GroundManager": { "nodeBounds": [0, 0, 12, 12] } },
        "/CameraStart": { "position": [4, 0, 4] },
        "/OverflowBubble": { "position": [-2, 0, 4] },
        "/Land/Island/Field": { "extends": "Templates/Board/Area", "UnlockArea": { "areaSize": [8, 8] } }
    })");
    // The extra members go into the scene's own level object, beside `extends`, and the template
    // stays the same. The comma is added only when there are some.
    AddContent("Scenes/Home", R"({ "/Level": { "extends": "Templates/TestLevel")" +
                                  (levelMembers.empty() ? "" : "," + levelMembers) + "} }");
    player.Start();
}

BaseItemScript& BoardTest::Put(int itemId, Vector2Int cell) {
    return *Ref(Items().AddItem(itemId, cell));
}

void BoardTest::PutAll(int itemId, const std::vector<Vector2Int>& cells) {
    for (const Vector2Int cell : cells)
        Put(itemId, cell);
}

void BoardTest::FillWith(int itemId) {
    PutAll(itemId, Ground().GetSpacesWithGroundType(GroundType::Default, false));
}

int BoardTest::KindAt(Vector2Int cell) {
    const BaseItemScript* item = Ground().GetItemInPosition(cell);
    return item ? item->uniqueId : 0;
}

// Gives one cell for each item, its grid point, so a Crate counts once although it covers four
// cells.
std::vector<Vector2Int> BoardTest::CellsOf(int itemId) {
    std::vector<Vector2Int> cells;
    for (const BaseItemScript* item : Items().GetItemsWithId(itemId, false))
        cells.push_back(item->GetGridPoint());
    return cells;
}

// The first call selects the item and starts the drag; while it lasts, further calls only move it.
// The event points at the centre of the item's whole area, two by two cells for a Crate.
void BoardTest::Hold(BaseItemScript& item, Vector2Int cell) {
    const CameraEvent event{GridUtil::ToCenter(cell, item.gridSize), &item};
    if (!item.IsBeingDragged()) {
        Items().SetSelectedItem(&item);
        item.OnItemDragStart(event);
    }
    item.OnItemDrag(event);
}

// The stop names no cell: the item is dropped where Hold last dragged it.
void BoardTest::Move(BaseItemScript& item, Vector2Int cell) {
    Hold(item, cell);
    item.OnItemDragStop();
}
