/*
 * Checks the conversion between world and screen, the choice of the main camera, and the rig in
 * which a brain moves a real camera to the virtual one that is live. The conversion tests set the
 * screen size first, because their expected pixels depend on it. The rig tests spawn one camera
 * with a brain and two virtual cameras, change priorities or existence, and run frames for the
 * brain to follow.
 */
#include "engine/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "support/engine/EngineTest.h"

namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    // Judges by the distance between the points, so the errors of the three axes count together.
    return glm::distance(arg, expected) < 0.01f;
}

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsRunRightAndUpFromTheBottomLeft) {
    Screen::SetSize(200, 100);
    Camera& camera = Spawn<Camera>(R"({"position": [0, 0, -10], "Camera": {"lens": {"fieldOfView": 90}}})");
    // With a field of view of 90 degrees, the view at distance 10 reaches 10 up and, on this 2:1
    // screen, 20 sideways. The point (10, 5) is half-way to both edges: pixel (150, 75), with the
    // distance as z.
    EXPECT_THAT(camera.WorldToScreenPoint({10, 5, 0}), IsNear(Vector3(150, 75, 10)));
    // A point behind the camera shows by a negative z, which callers need to tell it from a
    // visible one.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -11}).z, 0);

    camera.lens = {.orthographic = true, .orthographicSize = 5};
    // The view now reaches 5 up and 10 sideways at any distance. From z = -10 to 20 the depth is
    // 30.
    EXPECT_THAT(camera.WorldToScreenPoint({-5, 5, 20}), IsNear(Vector3(50, 100, 30)));
}

TEST_F(CameraTest, TheRayThroughAPointsPixelMeetsThatPoint) {
    Screen::SetSize(720, 1280);
    // Turned, moved and scaled, so a conversion that let the object's scale into the view would
    // miss the point.
    Camera& camera = Spawn<Camera>(R"({"position": [-6, 9, 7], "rotation": [35, 135, 0], "scale": 3, "Camera": {}})");
    const Vector3 point(3, 0, -1);
    for (const bool orthographic : {false, true}) {
        camera.lens.orthographic = orthographic;
        const Vector3 pixel = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(pixel);
        // The point lies at height 0, on the default plane, so the ray must meet the plane exactly
        // there.
        EXPECT_THAT(ray.GetPoint(Plane{}.Raycast(ray).value()), IsNear(point));
        EXPECT_THAT(camera.ScreenToWorldPoint(pixel), IsNear(point));
    }
}

TEST_F(CameraTest, TheMainCameraIsAnEnabledOneOfThisGame) {
    Spawn(R"({"Camera": {}})");
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& main = Spawn<Camera>(R"({"Camera": {"isMain": true}})");
    EXPECT_EQ(Camera::Main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main.SetEnabled(true);
    // The main camera was enabled just before, so this shows that it does not outlive its game.
    RestartEngine();
    EXPECT_EQ(Camera::Main(), nullptr);
}

class CameraRigTest : public EngineTest {
protected:
    // The blend takes one second, and the frame counts in the tests rely on that.
    Camera& camera = Spawn<Camera>(R"({"Camera": {}, "CameraBrain": {"blendSeconds": 1}})");
    VirtualCamera& board = Spawn<VirtualCamera>(R"({"position": [0, 10, 0], "VirtualCamera": {"priority": 10}})");
    VirtualCamera& cutScene =
        Spawn<VirtualCamera>(R"({"position": [8, 10, 0], "VirtualCamera": {"lens": {"fieldOfView": 20}}})");
};

TEST_F(CameraRigTest, FollowsTheHighestPriorityAndGlidesToTheNext) {
    RunFrames();
    board.Owner().SetPosition({0, 10, 4});
    RunFrames();
    EXPECT_THAT(camera.Owner().Position(), IsNear(Vector3(0, 10, 4)));

    cutScene.priority = 20;
    EXPECT_TRUE(cutScene.IsLive());
    // Brings the blend to its middle: half-way between (0, 10, 4) and (8, 10, 0), with the field
    // of view half-way to 20.
    RunFrames(31);
    EXPECT_THAT(camera.Owner().Position(), IsNear(Vector3(4, 10, 2)));
    EXPECT_NEAR(camera.lens.fieldOfView, 40, 0.1f);

    RunFrames(31);
    EXPECT_THAT(camera.Owner().Position(), IsNear(Vector3(8, 10, 0)));
    EXPECT_FALSE(camera.RequireComponent<CameraBrain>().IsBlending());
}

TEST_F(CameraRigTest, CutsWhenTheCameraItFollowedIsGone) {
    RunFrames();
    // With the followed camera gone there is nothing to blend from, so a single frame must bring
    // the camera all the way to the other.
    DestroyImmediate(&board.Owner());
    RunFrames();
    EXPECT_THAT(camera.Owner().Position(), IsNear(Vector3(8, 10, 0)));
}

TEST_F(CameraRigTest, AmongEqualsTheOneEnabledLastIsLive) {
    // With equal priorities the cut scene wins at first, as it was spawned after the board.
    // Switching the board off and on makes it the latest.
    cutScene.priority = board.priority;
    EXPECT_TRUE(cutScene.IsLive());
    board.SetEnabled(false);
    board.SetEnabled(true);
    EXPECT_TRUE(board.IsLive());
}

} // namespace
