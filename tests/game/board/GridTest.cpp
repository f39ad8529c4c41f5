/*
 * Checks the board's geometry and the state of its land: rounding to cells, free-cell search,
 * paths, twins, shade, blockers and areas. The tests of GridUtil, GridSpiral and paths need no
 * game. Those on Grid call Start() themselves, some with extra level JSON, so item kinds and
 * content are added before that call. Reachability, blockers and contested land settle on a later
 * frame, which is why those tests run frames between a change and its check.
 */
#include "engine/animation/Animator.h"
#include "game/board/BoardTest.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/land/AreaBlocker.h"
#include "game/board/land/UnlockArea.h"
#include "game/board/presentation/BaseItemRendererScript.h"

using namespace SampleItems;

using testing::ElementsAre;
using Cell = Vector2Int;
using Cells = std::vector<Cell>;

TEST(GridUtil, RoundsHalvesToEvenAndCentresFootprints) {
    // 10.5 goes to 10 and 11.5 to 12, each to the even neighbour. World z becomes the cell's y.
    EXPECT_EQ(GridUtil::ToGridPoint({10.5f, 0, 11.5f}), Cell(10, 12));
    // The centre lies half of size minus one from the first cell: 3 + (2 - 1) / 2 = 3.5 and 3 + (3
    // - 1) / 2 = 4.
    EXPECT_EQ(GridUtil::ToCenter({3, 3}, {2, 3}), Vector3(3.5f, 0, 4));
    EXPECT_EQ(GridUtil::ToCenter({3, -3}, {4, 1}), Vector3(4.5f, 0, -3));
    // Even sizes put the centre on a half, so the size has to be taken off before rounding.
    // Otherwise cell 3 of width 2, centred on 3.5, would come back as 4.
    for (const Cell size : RectInt{1, 1, 4, 4}.Cells()) {
        for (const Cell cell : RectInt{-2, -2, 5, 5}.Cells())
            EXPECT_EQ(GridUtil::ToGridPoint(GridUtil::ToCenter(cell, size), size), cell);
    }
}

TEST(GridSpiral, GoesUpTheLeftSideThenClockwiseWithCornersTwice) {
    Cells cells;
    for (const Cell cell : GridSpiral({5, 5}, 2))
        cells.push_back(cell);

    // The centre counts once. A ring of radius r then gives four sides of 2r + 1 cells, 12 and 20
    // here, because each corner belongs to two sides.
    ASSERT_EQ(cells.size(), 1u + 4 * 3 + 4 * 5);
    // Keeps the centre, the whole first ring and the first cell of the second, which shows where
    // the next ring starts.
    cells.resize(14);
    EXPECT_EQ(cells, (Cells{{5, 5},
                            {4, 4},
                            {4, 5},
                            {4, 6},
                            {4, 6},
                            {5, 6},
                            {6, 6},
                            {6, 6},
                            {6, 5},
                            {6, 4},
                            {6, 4},
                            {5, 4},
                            {4, 4},
                            {3, 3}}));
}

using Grid = BoardTest;

TEST_F(Grid, FreeCellSearchFollowsTheSpiralFromAClampedStart) {
    Start();
    const auto freeNear = [](Cell start, Cell size = {1, 1}) {
        return Ground().GetFreePositionForItemNearPosition(start, size, GroundType::Default);
    };
    PutAll(Egg, {{4, 4}, {3, 3}});

    // The ring around {4, 4} starts at {3, 3}, which is taken, so the next cell up is the answer.
    EXPECT_EQ(freeNear({4, 4}), Cell(3, 4));
    // Two by two from {3, 4} would cover the Egg on {4, 4}; from {3, 5} it covers rows 5 and 6 and
    // is free.
    EXPECT_EQ(freeNear({4, 4}, {2, 2}), Cell(3, 5));
    // The start is pulled in to {12, 6}. Rings up to radius 4 stay at x 8 or more, where there is
    // no land, and the fifth begins at {7, 1}.
    EXPECT_EQ(freeNear({60, 6}), Cell(7, 1));
    // Land of another type is no substitute: without a Road cell the search gives nothing.
    EXPECT_EQ(Ground().GetFreePositionForItemNearPosition(Cell(4, 4), {1, 1}, GroundType::Road), std::nullopt);

    FillWith(Egg);
    EXPECT_EQ(freeNear({4, 4}), std::nullopt);
    EXPECT_EQ(Items().AddItem(Wheat), nullptr);
}

TEST(GridPath, ItsLengthIsTheSumOfItsLegs) {
    using Path = GroundManager::Path;
    EXPECT_EQ(Path{}.GetDistanceAlongPath(), 0);
    EXPECT_EQ((Path{{{1, 0, 1}}}.GetDistanceAlongPath()), 0);
    // The first leg is 5 long, from sides 3 and 4, and the second is 2.
    EXPECT_FLOAT_EQ((Path{{{0, 0, 0}, {3, 0, 4}, {3, 0, 6}}}.GetDistanceAlongPath()), 7);
}

TEST_F(Grid, FrontCellsRunAlongTheFarSidesAndStopAtTheEdgeOfTheGrid) {
    Start();
    // The front is the neighbour on y, the one on x and the corner between them, all on the higher
    // side.
    EXPECT_THAT(Put(Egg, {5, 7}).GetFrontCells(), ElementsAre(Vector3(5, 0, 8), Vector3(6, 0, 7), Vector3(6, 0, 8)));
    // x 12 lies outside the grid, so two of the three cells fall away.
    EXPECT_THAT(Put(Egg, {11, 10}).GetFrontCells(), ElementsAre(Vector3(11, 0, 11)));
    EXPECT_THAT(Put(Egg, {11, 11}).GetFrontCells(), testing::IsEmpty());
}

TEST_F(Grid, AWalkOutGoesToAFrontCellAndTheBorderRingsTheFootprint) {
    Start();
    const BaseItemScript& egg = Put(Egg, {5, 7});
    const std::vector<Vector3> front = egg.GetFrontCells();
    // The cell is drawn at random, so the test draws repeatedly instead of expecting a certain
    // one.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_THAT(front, testing::Contains(egg.GetRandomFrontCellPosition()));
    const BaseItemScript& cornered = Put(Egg, {11, 11});
    // In the last corner there is no front cell to draw from, and the item's own position is the
    // answer.
    EXPECT_EQ(cornered.GetRandomFrontCellPosition(), cornered.GetPosition());

    // Counted from the crate's position, the middle of its four cells.
    EXPECT_THAT(Put(Crate, {2, 2}).GetBorderCells(),
                ElementsAre(Vector3(2.5f, 0, 1.5f), Vector3(2.5f, 0, 4.5f), Vector3(3.5f, 0, 1.5f),
                            Vector3(3.5f, 0, 4.5f), Vector3(1.5f, 0, 2.5f), Vector3(4.5f, 0, 2.5f),
                            Vector3(1.5f, 0, 3.5f), Vector3(4.5f, 0, 3.5f)));
    EXPECT_THAT(Put(Egg, {0, 0}).GetBorderCells(),
                ElementsAre(Vector3(0, 0, -1), Vector3(0, 0, 1), Vector3(-1, 0, 0), Vector3(1, 0, 0)))
        << "The border is not bounded by the grid.";
}

TEST_F(Grid, BackInNormalModeEveryItemGrowsIntoViewAndLightsItsEffectsAgain) {
    AddItemKind("Lantern", R"("BaseItemScript": { "uniqueId": 9003 },
        "/Glow": { "active": false, "/Spark": { "extends": "Effects/Sparkle", "active": false } })");
    Start();
    const std::vector<Ref<BaseItemScript>> lanterns = {Put(9003, {3, 3}), Put(9003, {5, 5})};
    // Lets the first appearance finish, so the small scale below can only come from entering
    // normal mode.
    player.RunSeconds(2);

    Items().EnterNormalMode();
    for (const Ref<BaseItemScript>& lantern : lanterns) {
        const SceneObject& model = *lantern->Renderer()->RenderQuadsContainer;
        EXPECT_LT(model.LocalScale().x, 0.1f);
        EXPECT_TRUE(lantern->Owner().Find("Glow/Spark")->IsActiveSelf());
        EXPECT_FALSE(lantern->Owner().Find("Glow")->IsActiveSelf()) << "Only the nodes that carry an effect.";
    }
    // Halfway through a growth that takes about half a second, the scale is near one half.
    player.RunSeconds(0.25f);
    EXPECT_NEAR(lanterns[1]->Renderer()->RenderQuadsContainer->LocalScale().x, 0.5f, 0.1f);
    player.RunSeconds(0.5f);
    EXPECT_NEAR(lanterns[1]->Renderer()->RenderQuadsContainer->LocalScale().x, 1, 0.05f);
}

TEST_F(Grid, ALevelHasSomethingToDoWhileThreeOfAKindCanMergeAndKeepsItsAnswerUntilTheBoardChanges) {
    Start();
    EXPECT_FALSE(Level().AnythingToDo());
    PutAll(Wheat, {{1, 1}, {2, 1}});
    Put(Wheat, {6, 6});
    EXPECT_TRUE(Level().AnythingToDo()) << "Three of a kind anywhere within reach.";

    Ground().ShadeNode({6, 6}, false);
    EXPECT_TRUE(Level().AnythingToDo()) << "Shade alone does not ask again.";
    // The answer is kept until it is marked as outdated. Asked again, it leaves out the shaded
    // Wheat and finds only two.
    Level().SetAnythingToDoDirty();
    EXPECT_FALSE(Level().AnythingToDo());

    // Two Eggs beside two Wheat make four items but no three of a kind.
    Put(Egg, {3, 3});
    Put(Egg, {4, 3});
    EXPECT_FALSE(Level().AnythingToDo());
    Put(Wheat, {5, 5});
    EXPECT_TRUE(Level().AnythingToDo()) << "An item put down asks again.";
}

TEST_F(Grid, OnlySmallLooseItemsGiveWayAndReservedLandTakesOneKind) {
    Start(R"("/Land/Island/Nest": { "extends": "Templates/Board/Area", "position": [7, 0, 7],
             "UnlockArea": { "onlyAllowedItem": "ItemPrefabs/Poultry/Egg" } })");
    Put(Egg, {1, 1});
    Put(Crate, {3, 3});
    Put(Wall, {6, 1});
    // Leaving out the last argument means that no kind is named, and the reserved cell then
    // accepts the placing.
    const auto fits = [](Cell cell, bool canDisplace, int placing = GroundManager::None) {
        return Ground().IsPositionPlacable(cell, {1, 1}, GroundManager::None, canDisplace, GroundType::Default,
                                           placing);
    };

    EXPECT_TRUE(fits({1, 1}, true));
    EXPECT_FALSE(fits({1, 1}, false));
    // The Crate on {3, 3} is two cells wide and deep, so it also holds {4, 4}, and it is too large
    // to be pushed aside.
    EXPECT_FALSE(fits({4, 4}, true));
    EXPECT_FALSE(fits({6, 1}, true));
    // There is no land on this cell, so permission to displace items makes no difference.
    EXPECT_FALSE(fits({8, 0}, true));
    EXPECT_FALSE(fits({7, 7}, true, Wheat));
    EXPECT_TRUE(fits({7, 7}, true, Egg));
    EXPECT_TRUE(fits({7, 7}, true));
}

TEST_F(Grid, TwinsAreFoundDepthFirstAndDiagonallyOnlyFromTheDropCell) {
    Start();
    // The order of placing differs from the order expected below, so the result has to come from
    // the search.
    PutAll(Wheat, {{3, 4}, {5, 3}, {5, 6}, {4, 6}, {4, 5}, {4, 7}, {2, 5}});
    Put(Egg, {4, 4});
    const auto twinsOf = [](Cell cell) {
        std::vector<BaseItemScript*> twins;
        Ground().GetSameNearbyObjects(cell, Wheat, twins, true, true);
        Cells cells;
        for (const BaseItemScript* twin : twins)
            cells.push_back(twin->GetGridPoint());
        return cells;
    };

    // From {4, 5} the search runs on through {4, 6} to {4, 7} and {5, 6} before it returns to the
    // other sides of the drop cell. {5, 3} counts because it touches the drop cell's corner; {2,
    // 5} only touches the corner of {3, 4} and is left out.
    EXPECT_EQ(twinsOf({4, 4}), (Cells{{4, 5}, {4, 6}, {4, 7}, {5, 6}, {3, 4}, {5, 3}}));
    Ground().ShadeNode({4, 6}, false);
    // The shaded cell drops out and so do {4, 7} and {5, 6}, which were reached only through it.
    EXPECT_EQ(twinsOf({4, 4}), (Cells{{4, 5}, {3, 4}, {5, 3}}));
    EXPECT_EQ(twinsOf({4, 6}), Cells{});
}

TEST_F(Grid, AMaskPicksTheCellsOfAnAreaAndTheLaterAreaOwnsThem) {
    Start(R"("/Land/Island/Road": { "position": [7.2, 0, 5.7], "UnlockArea": { "groundTypes": "Road",
             "areaSize": [3, 2], "containedSquares": [true, false, true, true, true, false] } })");

    // The position rounds to {7, 6}, the area's first cell. The mask is read row by row: the first
    // row keeps x 7 and 9, the second x 7 and 8.
    EXPECT_EQ(Ground().GetOwningArea({7, 6})->gridPoints(), (Cells{{7, 6}, {9, 6}, {7, 7}, {8, 7}}));
    // This cell is also part of the default field; the area added later decides its owner and its
    // type.
    EXPECT_EQ(Ground().GetGroundType({7, 7}), GroundType::Road);
    // The mask leaves this cell out and no other area covers it, so it is not land.
    EXPECT_FALSE(Ground().IsAreaValid({8, 6}));
}

TEST_F(Grid, AWallShadesWhatItCutsOffUntilItIsBreached) {
    Start();
    BaseItemScript& beyond = Put(Egg, {6, 6});
    // A full column of walls at x 4 leaves no way round to the Egg.
    PutAll(Wall, RectInt{4, 0, 1, FieldSize}.Cells());
    Level().UpdateReachability();
    player.RunFrames();

    EXPECT_EQ(Ground().GetShadeCount({6, 6}), 1);
    // The walls can be reached from the open side, so they are not shaded themselves.
    EXPECT_TRUE(Ground().IsPositionInteractable({4, 3}));
    EXPECT_TRUE(beyond.Renderer()->GreyedOut());
    EXPECT_EQ(Items().FindPath({0, 0}, {6, 6}), std::nullopt);

    Ground().GetItemInPosition({4, 1})->DestroySelf(true, false);
    // Removing an item is enough to have reachability worked out again on the next frame, without
    // a call to UpdateReachability().
    player.RunFrames();
    EXPECT_EQ(Ground().GetShadeCount({6, 6}), 0);
    EXPECT_FALSE(beyond.Renderer()->GreyedOut());
    // The way goes through the gap at {4, 1} in straight steps. A diagonal would be shorter but
    // would slip past the corners of the remaining walls.
    EXPECT_EQ(Items().FindPath({3, 0}, {5, 0}), (Cells{{3, 0}, {3, 1}, {4, 1}, {5, 1}, {5, 0}}));
}

TEST_F(Grid, LeavingALevelDoesNotDiscoverWhatIsUnderItsClouds) {
    Start(R"("/Clouds": { "position": [6, 0, 6], "AreaBlocker": { "blockingSize": [3, 3] } },
             "/DefaultItems/Hidden": { "extends": "ItemPrefabs/Grain/Flour", "position": [6, 0, 6] },
             "/DefaultItems/Rim": { "extends": "ItemPrefabs/Grain/Dough", "position": [5, 0, 6] })");
    const BaseItemScript& hidden = *Ground().GetItemInPosition({6, 6});
    EXPECT_FALSE(hidden.Renderer()->RenderQuadsContainer->IsActiveSelf());
    // The clouds cover 5 to 7 on both axes, so the Dough on {5, 6} stands in their outermost
    // column and is discovered all the same.
    EXPECT_TRUE(ItemFactory::GetPrefabBaseItem(Dough)->IsDiscovered());

    // Leaving and tearing down must not count as uncovering: the Flour in the middle was never
    // shown to the player.
    Level().NotifyExit();
    Level().TearDown();
    EXPECT_FALSE(hidden.IsDiscovered());
}

TEST_F(Grid, ABlockerSnapsItsRectangleToTheCellsAndTurnsWithItsObject) {
    struct Case {
        Vector3 position;
        float yaw;
        Cell size;
        RectInt blocked;
    };
    // An odd width is centred on the rounded position. With an even width the middle lies between
    // two cells: at 10 the pair is 9 and 10, at 11 it is 11 and 12. A quarter turn swaps width and
    // depth, and a half turn gives the same cells as none.
    const Case cases[] = {
        {{10.2f, 0, 5.7f}, 0, {3, 3}, {9, 5, 3, 3}}, {{10.2f, 0, 5.7f}, 0, {2, 2}, {10, 5, 2, 2}},
        {{10, 0, 0}, 0, {2, 1}, {9, 0, 2, 1}},       {{11, 0, 0}, 0, {2, 1}, {11, 0, 2, 1}},
        {{10, 0, 5}, 90, {3, 1}, {10, 4, 1, 3}},     {{10, 0, 5}, 180, {3, 1}, {9, 5, 3, 1}},
    };
    Start();
    for (const Case& test : cases) {
        SceneObject& object = SceneObject::Create("Blocker");
        object.SetPosition(test.position);
        object.SetEulerAngles({0, test.yaw, 0});
        auto& blocker = object.AddComponent<AreaBlocker>();
        blocker.blockingSize = test.size;
        EXPECT_EQ(blocker.BlockedArea(), test.blocked) << test.position.x << " turned " << test.yaw;
    }
}

TEST_F(Grid, LandOpensOnlyWhenEveryBlockerOverItHasStopped) {
    Start(R"("/Small": { "position": [3, 0, 3], "AreaBlocker": {} },
             "/Large": { "position": [3, 0, 3], "AreaBlocker": { "blockingSize": [3, 3], "hideItems": false } },
             "/DefaultItems/Middle": { "extends": "ItemPrefabs/Poultry/Egg", "position": [3, 0, 3] })");
    auto& small = *Level().Owner().Find("Small")->GetComponent<AreaBlocker>();
    auto& large = *Level().Owner().Find("Large")->GetComponent<AreaBlocker>();
    const BaseItemRendererScript& egg = *Ground().GetItemInPosition({3, 3})->Renderer();
    std::vector<std::string> stopped;
    AreaBlocker::StaticStoppedBlocking.Subscribe(
        &Level(), [&](AreaBlocker& blocker) { stopped.push_back(blocker.Owner().Name()); });
    EXPECT_FALSE(egg.RenderQuadsContainer->IsActiveSelf());

    // This blocker has been active since the start. A second call must not count twice, or one
    // StopBlocking() would not open the land.
    large.StartBlocking();
    // Small was the one hiding the item, so the Egg appears, while Large still holds the cell in
    // shade.
    small.StopBlocking();
    player.RunFrames();
    EXPECT_FALSE(Ground().IsPositionInteractable({3, 3}));
    EXPECT_TRUE(egg.RenderQuadsContainer->IsActiveSelf());
    EXPECT_TRUE(egg.GreyedOut()) << "Land that is only shaded greys what stands on it.";

    // Stopping a blocker that has already stopped must neither lower the shade again nor report
    // again, so Small is listed once.
    small.StopBlocking();
    large.StopBlocking();
    player.RunFrames();
    EXPECT_TRUE(Ground().IsPositionInteractable({3, 3}));
    // Only Large covered this cell, so it tells whether the whole rectangle was released.
    EXPECT_TRUE(Ground().IsPositionInteractable({2, 2}));
    EXPECT_FALSE(egg.GreyedOut());
    EXPECT_EQ(stopped, (std::vector<std::string>{"Small", "Large"}));
}

TEST_F(Grid, AnAreaLaysItsFloorAndOnceOpenShowsOnlyItsCheckerboard) {
    AddContent("Test/Tile", "{}");
    AddContent("Test/Square", "{}");
    // Builds the JSON of a two by two area. The "@./" paths point to the children declared beside
    // it, so each area fills its own parents.
    const auto area = [](const std::string& position, const std::string& members) {
        return R"({ "position": )" + position + R"(, "UnlockArea": { "areaSize": [2, 2], "containedSquares": [], )" +
               members +
               R"("floorTileObject": "Test/Tile", "groundGridParent": "@./Floor", "gridSquareTemplate": "Test/Square",
                   "gridObject": "@./Checks", "wallsParent": "@./Walls" },
               "/Floor": {}, "/Checks": { "active": false }, "/Walls": {} })";
    };
    // The bounds are widened below zero so that the Meadow can lie on negative cells.
    Start(R"("/Board": { "GroundManager": { "nodeBounds": [-2, -2, 14, 14] } }, "/Land/Island/Meadow": )" +
          area("[-1, 0, -1]", R"("autoUnlock": true, )") + R"(, "/Land/Island/Road": )" +
          area("[9, 0, 9]", R"("groundTypes": "Road", )"));
    const auto areaAt = [&](const std::string& name) {
        return Level().Owner().Find("Land/Island/" + name)->GetComponent<UnlockArea>();
    };
    const auto cellsUnder = [](const SceneObject& parent) {
        Cells cells;
        for (const SceneObject* child : parent.ChildrenView())
            cells.push_back(GridUtil::ToGridPoint(child->Position()));
        return cells;
    };

    const UnlockArea& meadow = *areaAt("Meadow");
    EXPECT_EQ(meadow.state, AreaState::CLEARED);
    EXPECT_EQ(cellsUnder(*meadow.groundGridParent), (Cells{{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}));
    // The checkerboard takes the cells whose coordinates add up to an odd number. Both sums here
    // are -1, and in C++ -1 % 2 is -1, so a test for a remainder of 1 would miss them.
    EXPECT_EQ(cellsUnder(*meadow.gridObject), (Cells{{0, -1}, {-1, 0}}));
    EXPECT_FALSE(meadow.groundGridParent->IsActiveSelf());
    EXPECT_FALSE(meadow.wallsParent->IsActiveSelf());
    EXPECT_TRUE(meadow.gridObject->IsActiveSelf());

    const UnlockArea& road = *areaAt("Road");
    // An area of Road lays neither floor nor checkerboard, though its cells are valid land.
    EXPECT_EQ(road.groundGridParent->ChildCount() + road.gridObject->ChildCount(), 0);
    EXPECT_TRUE(Ground().IsAreaValid({10, 10}));
}

TEST_F(Grid, ALockedAreaShadesItsCellsWallsItselfInAndOpensWithItsEffects) {
    for (const char* name : {"Test/Tile", "Test/Square", "Test/Burst", "Test/BurstEnd"})
        AddContent(name, "{}");
    // Both states hold, so a wall stays in "Up" or "Down" and the test can count them at leisure.
    AddContent("Test/Wall", R"({ "Animator": { "states": [ { "name": "Up", "trigger": "DoSpawn", "hold": true },
                                                         { "name": "Down", "trigger": "DoDie", "hold": true } ] } })");
    Start(R"("/Land/Island/Cove": { "position": [4, 0, 4], "UnlockArea": { "areaSize": [2, 2], "containedSquares": [],
                 "floorTileObject": "Test/Tile", "groundGridParent": "@./Floor", "gridSquareTemplate": "Test/Square",
                 "gridObject": "@./Checks", "wallTemplate": "Test/Wall", "wallsParent": "@./Walls",
                 "regionCenter": "@./Centre", "regionClearVFXTemplate": "Test/Burst", "regionClearVFXEndTemplate": "Test/BurstEnd" },
               "/Floor": {}, "/Checks": {}, "/Walls": {}, "/Centre": { "position": [0.5, 0, 0.5] } })");
    UnlockArea& cove = Level().Owner().Find("Land/Island/Cove")->RequireComponent<UnlockArea>();
    // The area is not locked yet, so a tap on it is not taken.
    EXPECT_FALSE(cove.DidTapRegion());

    cove.SetupLockedArea();
    EXPECT_EQ(cove.state, AreaState::LOCKED);
    EXPECT_TRUE(Ground().IsAreaShaded({5, 5}));
    EXPECT_FALSE(cove.gridObject->IsActiveSelf());
    ASSERT_TRUE(Ground().shadowContainer);
    const auto shownShades = [] {
        return std::ranges::count_if(Ground().shadowContainer->ChildrenView(),
                                     [](const SceneObject* quad) { return quad->IsActiveSelf(); });
    };
    // Other cells may be in shade too, so this count is the base; the area's own share is its four
    // cells.
    const auto shades = shownShades();
    EXPECT_GE(shades, 4);
    cove.HideShadowQuads();
    // Hiding needs a moment to show, whereas showing again takes effect at once.
    player.RunSeconds(0.1f);
    EXPECT_EQ(shownShades(), shades - 4);
    cove.ShowShadowQuads();
    EXPECT_EQ(shownShades(), shades);

    // Two by two cells have eight outer edges. The first wall is shown at once and the other seven
    // follow 0.1 seconds apart, so all are up after about 0.7 seconds.
    EXPECT_EQ(cove.SpawnWalls(0.1f), 8);
    const auto shownWalls = [&cove] {
        return std::ranges::count_if(cove.wallsParent->ChildrenView(),
                                     [](const SceneObject* wall) { return wall->IsActiveSelf(); });
    };
    EXPECT_EQ(shownWalls(), 1);
    player.RunSeconds(1);
    EXPECT_EQ(shownWalls(), 8);
    EXPECT_EQ(std::ranges::count_if(cove.wallsParent->ChildrenView(),
                                    [](const SceneObject* wall) { return std::abs(wall->Forward().x) > 0.99f; }),
              4)
        << "The walls on the x sides are turned a quarter.";
    // Counts by the animator's current state, because a wall that has fallen is still a child of
    // the same parent.
    const auto wallsIn = [&cove](const std::string& state) {
        return std::ranges::count_if(cove.wallsParent->ChildrenView(), [&state](const SceneObject* wall) {
            const AnimatorState* current = wall->RequireComponent<Animator>().CurrentState();
            return current && current->name == state;
        });
    };
    EXPECT_EQ(wallsIn("Up"), 8);
    const RoutineHandle fall = cove.StartRoutine(cove.DisableWallsWithDelay(0.5f));
    // The walls start to fall within the first frame; the delay is the time the routine waits
    // afterwards.
    player.RunFrames(1);
    EXPECT_EQ(wallsIn("Down"), 8);
    player.RunSeconds(0.4f);
    EXPECT_FALSE(fall.IsDone()) << "It waits while they fall.";
    player.RunSeconds(0.2f);
    EXPECT_TRUE(fall.IsDone());

    cove.UpdateAsContested();
    // The change waits for the next frame, so asking right after the call still gives the old
    // answer.
    EXPECT_FALSE(cove.IsAreaContested());
    player.RunFrames(1);
    EXPECT_TRUE(cove.IsAreaContested());

    cove.UpdateAsCleared();
    EXPECT_TRUE(cove.HasBeenCleared());
    // An instance is named after its template with "(Clone)" added, and is looked for under the
    // area.
    const auto effect = [&cove](const std::string& name) { return cove.Owner().Find(name + "(Clone)"); };
    ASSERT_TRUE(effect("Burst"));
    // The centre's own 0.5 is added to the area's 4 on both axes.
    EXPECT_EQ(effect("Burst")->Position(), Vector3(4.5f, 0, 4.5f));
    EXPECT_TRUE(Ground().IsAreaShaded({5, 5})) << "The land opens once the burst is over.";
    player.RunSeconds(2);
    // The end effect has taken the place of the burst, and only then are the shade and the walls
    // gone and the checkerboard shown.
    EXPECT_FALSE(effect("Burst"));
    EXPECT_TRUE(effect("BurstEnd"));
    EXPECT_FALSE(Ground().IsAreaShaded({5, 5}));
    EXPECT_FALSE(cove.wallsParent->IsActiveSelf());
    EXPECT_TRUE(cove.gridObject->IsActiveSelf());
}
