#pragma once

#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "support/game/GameTest.h"
#include "support/game/SampleItems.h"

/// The whole game, with an empty field of 8 by 8 cells from (0, 0), in a grid of 12 by 12, in place of the home island.
class BoardTest : public GameTest {
protected:
    /// Fixed, and not walkable.
    static constexpr int Wall = 9001;
    /// Two cells by two, and draggable.
    static constexpr int Crate = 9002;
    static constexpr int FieldSize = 8;

    BoardTest();

    /// Adds an item template that extends an ingredient with that JSON.
    void AddItemKind(const std::string& name, const std::string& members);
    /// Starts the game, with that JSON added to the level's root.
    void Start(const std::string& levelMembers = {});

    static GameLevel& Level() { return *GameLevel::Current(); }
    static WorldManager& Items() { return *Level().World(); }
    static GroundManager& Ground() { return *Level().Ground(); }

    static BaseItemScript& Put(int itemId, Vector2Int cell);
    static void PutAll(int itemId, const std::vector<Vector2Int>& cells);
    static void FillWith(int itemId);
    /// 0 for an empty cell.
    static int KindAt(Vector2Int cell);
    static std::vector<Vector2Int> CellsOf(int itemId);

    /// Picks the item up and holds it over a cell, without going through the camera.
    static void Hold(BaseItemScript& item, Vector2Int cell);
    static void Move(BaseItemScript& item, Vector2Int cell);
};

namespace glm {
void PrintTo(Vector2Int cell, std::ostream* out);
}
