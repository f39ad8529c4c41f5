/*
 * Casts rays straight down onto box colliders and checks which object is hit, and where. The tests
 * move, disable or destroy colliders and pick again without running a frame, so picking has to go
 * by the scene as it is at that moment.
 */
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Picking.h"
#include "support/engine/EngineTest.h"

namespace {

class PickingTest : public EngineTest {
protected:
    // Starts at height 10, so a hit at height y has the distance 10 - y.
    static std::optional<RaycastHit> PickBelow(float x, float z, float reach = 1000) {
        return Picking::Raycast({{x, 10, z}, -UpAxis}, Layer("Items"), reach);
    }
};

TEST_F(PickingTest, FindsTheNearestEnabledColliderOnTheLayer) {
    // On another layer and nearer to the ray's start than the others, so it must be passed over.
    Spawn(R"({"position": [0, 5, 0], "BoxCollider": {}})");
    SceneObject& high = Spawn(R"({"layer": "Items", "position": [0, 2, 0], "BoxCollider": {}})");
    SceneObject& low = Spawn(R"({"layer": "Items", "BoxCollider": {}})");

    EXPECT_EQ(PickBelow(0, 0).value().object, &high);
    EXPECT_EQ(PickBelow(0, 0).value().point, Vector3(0, 2.5f, 0));
    // The upper box's top is at 2.5, a distance of 7.5, just out of reach.
    EXPECT_FALSE(PickBelow(0, 0, 7));

    high.RequireComponent<BoxCollider>().SetEnabled(false);
    EXPECT_EQ(PickBelow(0, 0).value().object, &low);
    DestroyImmediate(&low);
    EXPECT_FALSE(PickBelow(0, 0));
}

TEST_F(PickingTest, FollowsItsParentsPoseWithinTheFrame) {
    SceneObject& parent =
        Spawn(R"({"layer": "Items", "/Plank": {"BoxCollider": {"center": [0, 0, 1], "size": [0.2, 0, 2]}}})");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 45, 0});
    parent.SetLocalScale(Vector3(2));

    // The turned plank runs diagonally from (10, 0) for a length of 4. This point lies about 3.8
    // along it; the next is about 0.7 to the side, where the plank reaches only 0.2.
    EXPECT_NEAR(PickBelow(12.7f, 2.7f).value().distance, 10, 0.001f);
    EXPECT_FALSE(PickBelow(12, 1)) << "inside its axis-aligned bounds, but beside the plank";

    // A parent scaled to nothing leaves no box to hit, not even at its own position.
    parent.SetLocalScale(Vector3(0));
    EXPECT_FALSE(PickBelow(10, 0));
}

} // namespace
