/*
 * Checks that a walker follows a path's children from last to first and halts at the target index.
 */
#include "support/engine/EngineTest.h"

using MapPathsTest = EngineTest;

TEST_F(MapPathsTest, AFollowerWalksFromTheLastChildAndStopsAtTheChosenPoint) {
    const SceneObject& map = Spawn(R"({
        "/Path": { "MovementPath": { "targetIndex": 1 },
                   "/C": { "position": [9, 0, 9] }, "/B": { "position": [2, 0, 2] }, "/A": { "position": [2, 0, 0] } },
        "/Walker": { "FollowPath": { "MyPath": "@Path", "Speed": 2 } },
        "/Middle": { "MidPoint": { "pointA": "@Walker", "pointB": "@Path" } } })");

    RunSeconds(0.5f);
    // Half a second at speed 2 covers one unit, still on the way to A at z 0.
    EXPECT_EQ(map.Find("Walker")->Position().z, 0);
    RunSeconds(5);
    EXPECT_EQ(map.Find("Walker")->Position(), Vector3(2, 0, 2));
    EXPECT_EQ(map.Find("Middle")->Position(), Vector3(1, 4, 1));
}
