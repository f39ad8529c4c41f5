/*
 * Checks the display helpers around the board: item previews, staged timelines, flying pickups,
 * pop-in scaling and objects that follow the camera. Each test spawns a small scene from JSON,
 * where names starting with @ refer to other objects in the same scene, and then advances frames
 * or seconds. Many checks depend on timing, so the run times are chosen to fall just before or
 * after a change.
 */
#include "engine/animation/TimelinePlayer.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/board/showcase/Doober3D.h"
#include "game/board/showcase/ShowcaseNode.h"
#include "game/board/showcase/TimelineStageManager.h"
#include "support/LogCapture.h"
#include "support/engine/EngineTest.h"

using ShowcaseTest = EngineTest;

TEST_F(ShowcaseTest, DrawsAndResizesOnlyWhileOnScreen) {
    auto& node = Spawn<ShowcaseNode>(R"({"Canvas": {}, "/Node": {"extends": "Showcase/Item"}})");
    RunFrames(2);
    ASSERT_TRUE(node.showcaseCamera->IsEnabled());
    EXPECT_EQ(node.RenderTexture()->Size(), Vector2Int(256, 256));

    RectTransform& rect = RectTransform::Of(node.Owner());
    rect.SetAnchoredPosition({5000, 0});
    // The size changes while the node is far off screen, so the texture must keep its old size.
    // Back on screen it becomes 100 by 80, twice the 50 by 40 rectangle on each side.
    rect.SetSize({50, 40});
    RunFrames(2);
    EXPECT_FALSE(node.showcaseCamera->IsEnabled());
    EXPECT_EQ(node.RenderTexture()->Size(), Vector2Int(256, 256));

    rect.SetAnchoredPosition({});
    RunFrames(2);
    EXPECT_EQ(node.showcaseCamera->target->Size(), Vector2Int(100, 80));
}

TEST_F(ShowcaseTest, StagesDriveTheStandInAndStopLateEvenIfPlayedAgain) {
    auto& stages = Spawn<TimelineStageManager>(R"({
        "TimelineStageManager": {"timelineStages": ["@Stage"], "bindingProxies": ["@Proxy"]},
        "/Proxy": {}, "/Stage": {"TimelinePlayer": {"duration": 9, "tracks": [{"binding": "@Proxy"}]}}})");
    SceneObject& truck = Spawn(R"({"active": false})");
    // There is one proxy, at index 0, so index 1 must be reported and change nothing.
    ExpectError("binding index [1] is not valid");
    stages.ApplyBindingReplacementToAllStages(1, &truck);
    stages.ApplyBindingReplacementToAllStages(0, &truck);
    // No stage has this number, and the call must simply do nothing.
    stages.PlayStage(1);
    stages.PlayStage(0);
    stages.StopStageDelayed(0);
    RunSeconds(0.9f);
    EXPECT_TRUE(truck.IsActiveSelf());
    // Playing the stage switches on the truck in place of the proxy, although the truck was
    // spawned inactive.
    EXPECT_FALSE(stages.bindingProxies[0]->IsActiveSelf());
    EXPECT_TRUE(stages.timelineStages[0]->IsPlaying());

    // The delayed stop still runs after 0.9 seconds. Playing the stage again must neither cancel
    // nor restart it, so by 0.9 + 0.2 = 1.1 seconds the stage has stopped.
    stages.PlayStage(0);
    RunSeconds(0.2f);
    EXPECT_FALSE(stages.timelineStages[0]->IsPlaying());
}

TEST_F(ShowcaseTest, APickupWaitsHiddenThenCarriesItsLoadAndResumesAfterAPause) {
    AddContent("Load", "{}");
    auto& pickup = Spawn<Doober3D>(R"({"/From": {}, "/To": {"position": [4, 0, 0]},
        "Doober3DController": {"Doober3DAssets": [["Effects/Pickup", 0.5, "@From", "@To", "Load"]]}})");
    const SceneObject& load = pickup.DooberObjectRoot->Child(0);
    // The pickup has a delay of 0.5 seconds, so at 0.4 its load is still scaled to nothing.
    RunSeconds(0.4f);
    EXPECT_EQ(load.WorldScale().x, 0);

    RunSeconds(0.3f);
    // Stopped 0.7 seconds in, the load must stay short of x 3 for a whole second. The same time
    // after Play takes it to its goal at x 4, so a pause that did not hold would show.
    pickup.Stop(true);
    RunSeconds(1);
    EXPECT_LT(load.Position().x, 3);
    pickup.Play(false);
    RunSeconds(1);
    EXPECT_NEAR(load.Position().x, 4, 0.1f);
    EXPECT_NEAR(load.WorldScale().x, 1, 0.02f);
}

TEST_F(ShowcaseTest, APopInOvershootsThenEndsAtItsOwnScale) {
    SceneObject& object = Spawn(R"({"scale": 2, "SpawnObjectScale": {}})");
    EXPECT_EQ(object.LocalScale().x, 0);
    RunSeconds(0.86f);
    // The peak of 2.4 is 1.2 times the object's own scale of 2. It must then end at exactly 2, and
    // the component removes itself.
    EXPECT_NEAR(object.LocalScale().x, 2.4f, 0.1f);
    RunSeconds(0.3f);
    EXPECT_EQ(object.LocalScale().x, 2);
    EXPECT_TRUE(object.Components().empty());
}

TEST_F(ShowcaseTest, HelpersFollowTheCamera) {
    SceneObject& rig = Spawn(R"({
        "/Main": {"position": [9, 0, 0], "rotation": [0, -90, 0], "Camera": {"isMain": true, "lens": {"fieldOfView": 25}},
                  "/Child": {"Camera": {}, "LockCameraParamsToParent": {}}},
        "/Glow": {"CameraFacingOffset": {"ZOffset": 2}}, "/Sign": {"BillBoard": {}}})");
    const SceneObject& glow = *rig.Find("Glow");
    RunFrames(2);
    // The camera stands at x 9 and the glow starts at the origin, so an offset of 2 towards the
    // camera puts it at x 2.
    EXPECT_NEAR(glow.Position().x, 2, 0.001f);
    auto& child = rig.Find("Main/Child")->RequireComponent<Camera>();
    EXPECT_EQ(child.lens.fieldOfView, 25);

    child.Owner().SetEulerAngles({0, 90, 0});
    // The sign turns for whichever camera is about to render, so raising the event for the child
    // makes it take that camera's direction and not the main one's.
    Camera::BeginRendering.Raise(child);
    EXPECT_NEAR(rig.Find("Sign")->Forward().x, 1, 0.001f);
}

TEST_F(ShowcaseTest, StagesPauseResumeAndStopByNumberAndTheManagersOwnTimelineIsStageMinusOne) {
    auto& stages = Spawn<TimelineStageManager>(R"({
        "TimelineStageManager": {"timelineStages": ["@Stage"], "ShowDebugMessages": true},
        "TimelinePlayer": {"duration": 9}, "/Stage": {"TimelinePlayer": {"duration": 9}}})");
    TimelinePlayer& own = stages.Owner().RequireComponent<TimelinePlayer>();
    TimelinePlayer& stage = *stages.timelineStages[0];
    LogCapture log;

    for (const int number : {-1, 0}) {
        // Number -1 means the timeline on the manager's own object, and the same steps must work
        // for both.
        TimelinePlayer& player = number < 0 ? own : stage;
        SCOPED_TRACE(number);
        stages.PlayStage(number);
        RunSeconds(1);
        stages.PauseStage(number);
        const float paused = player.Time();
        EXPECT_GT(paused, 0.5f);
        RunSeconds(1);
        EXPECT_EQ(player.Time(), paused);
        stages.ResumeStage(number);
        RunSeconds(1);
        EXPECT_GT(player.Time(), paused + 0.5f);
        stages.StopStage(number);
        EXPECT_FALSE(player.IsPlaying());
    }
    EXPECT_FALSE(own.IsPlaying());
    // The message names the stage, so only the pass for stage 0 matches and the one for the
    // manager's own timeline is not counted.
    EXPECT_EQ(log.Count("Pausing stage: Stage Current time: "), 1);
    EXPECT_EQ(log.Count("Stopping stage: Stage"), 1);

    stages.PlayStage(1);
    stages.NotifyMessage("tide is in");
    EXPECT_FALSE(stage.IsPlaying());
    EXPECT_TRUE(log.Contains("Notification message: tide is in"));
    // The flag is read at each message, so switching it off silences the next one at once.
    stages.ShowDebugMessages = false;
    stages.NotifyMessage("quiet");
    EXPECT_FALSE(log.Contains("quiet"));
}
