/*
 * Plays a timeline over a small scene and checks how its tracks, its signals and the objects bound
 * to it behave as time passes. The fixture's JSON binds one track to a truck's animator and one to
 * a smoke object, and its signals write words into a listener, whose text then shows what was
 * called and in which order. The last tests cover a constraint that follows the timeline's result,
 * and two components that work without a timeline.
 */
#include "core/reflection/Describe.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/animation/SplineFollower.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/animation/TriggerArea2D.h"
#include "support/engine/EngineTest.h"

struct SignalListener : Component {
    // Ends each word with a space, which is why the expected texts have one at their end too.
    void Say(std::string text) { heard += text + ' '; }
    void Count(int number) { Say(std::to_string(number)); }

    std::string heard;
};

DESCRIBE(SignalListener).Method("Say", &SignalListener::Say).Method("Count", &SignalListener::Count);

namespace {

class TimelineTest : public EngineTest {
protected:
    // The signals are listed out of time order on purpose, and those at 0.501 and 0.502 are close
    // enough to fall within one frame. The timeline has to be the first member, because the
    // references below are looked up through it.
    TimelinePlayer& timeline = Spawn<TimelinePlayer>(R"({
        "/Truck": {"Animator": {}}, "/Smoke": {}, "SignalListener": {},
        "TimelinePlayer": {
            "tracks": [
                {"binding": "@Truck:Animator", "start": 1, "clip": {"tracks": [{"property": "position", "keys": "0: 0, 2: 8 0 0 Linear"}]}},
                {"binding": "@Smoke", "start": 1, "end": 2}],
            "signals": [
                {"time": 3, "calls": [["@", "Say", "end"]]},
                {"time": 0.502, "calls": [["@", "Count", 2]]},
                {"time": 0.501, "calls": [["@", "Count", 1]]},
                {"time": 0, "calls": [["@", "Say", "start"]]}]}})");
    SceneObject& truck = *timeline.Owner().Find("Truck");
    SceneObject& smoke = *timeline.Owner().Find("Smoke");
    const std::string& heard = timeline.RequireComponent<SignalListener>().heard;
};

TEST_F(TimelineTest, PlaysTracksAndSignalsInTimeOrderAndCanPlayAgain) {
    int stops = 0;
    timeline.Stopped.SubscribeUnowned([&] { ++stops; });
    // The truck's track starts at 1 and its clip lasts 2 seconds, so it ends at 3, where the last
    // signal also lies.
    EXPECT_EQ(timeline.Duration(), 3);
    timeline.Play();
    RunSeconds(0.75f);
    EXPECT_FALSE(smoke.IsActiveSelf());
    RunSeconds(0.75f);
    EXPECT_TRUE(smoke.IsActiveSelf());
    // At 1.5 seconds the clip is 0.5 seconds in, a quarter of its way to 8. The smoke is on only
    // between 1 and 2.
    EXPECT_NEAR(truck.Position().x, 2, 0.01f);
    RunSeconds(2);
    EXPECT_FALSE(smoke.IsActiveSelf());
    EXPECT_EQ(truck.Position().x, 8);
    EXPECT_EQ(stops, 1);

    // Playing again after the end starts from the beginning, so "start" is heard a second time.
    timeline.Play();
    RunFrames();
    EXPECT_EQ(heard, "start 1 2 end start ");
}

TEST_F(TimelineTest, ASignalMayPauseItAndAJumpSkipsSignals) {
    // The index goes by the order in the JSON, so this is the signal at 0.501. Pausing there must
    // hold back the one at 0.502, though the same frame reaches it, until the timeline resumes.
    timeline.signals[2].calls.SubscribeUnowned([&] { timeline.Pause(); });
    timeline.Play();
    RunSeconds(2);
    EXPECT_NEAR(timeline.Time(), 0.51f, 0.01f);
    EXPECT_EQ(heard, "start 1 ");
    timeline.Resume();
    RunFrames();
    EXPECT_EQ(heard, "start 1 2 ");

    timeline.Stop();
    // Resuming continues a paused timeline only; after a stop it does nothing.
    timeline.Resume();
    EXPECT_FALSE(timeline.IsPlaying());
    // The jump passes the signals at 0, 0.501 and 0.502 without calling them. Play then goes on
    // from 2.5, so only "end" is added.
    timeline.SetTime(2.5f);
    timeline.Play();
    RunSeconds(1);
    EXPECT_EQ(heard, "start 1 2 end ");
}

TEST_F(TimelineTest, BindingsCanBeReplacedOrDieWhileItPlays) {
    timeline.Play();
    RunSeconds(1.5f);
    SceneObject& standIn = SceneObject::Create("Stand-in");
    ASSERT_EQ(timeline.tracks[0].BoundObject(), &truck);
    timeline.tracks[0].binding = standIn;
    timeline.RebuildOutputs();
    // The smoke's track is still running at 1.5 seconds, so it loses its object in the middle of
    // its span.
    Destroy(smoke);
    RunSeconds(2);
    EXPECT_NEAR(truck.Position().x, 2, 0.01f);
    EXPECT_EQ(standIn.Position().x, 8);
}

TEST_F(TimelineTest, AConstrainedObjectFollowsInTheSameFrame) {
    SceneObject& rider = SceneObject::Create("Rider");
    rider.AddComponent<ParentConstraint>().source = truck;
    timeline.Play();
    RunSeconds(2);
    EXPECT_GT(rider.Position().x, 3);
    // Compared exactly, while the truck is still moving: a constraint that ran before the timeline
    // would be one frame behind.
    EXPECT_EQ(rider.Position(), truck.Position());
}

using FollowerTest = EngineTest;

TEST_F(FollowerTest, ASplineFollowerGoesByWhereItsPointsAreNow) {
    auto& follower = Spawn<SplineFollower>(
        R"({"/Start": {}, "/End": {}, "/Cart": {"SplineFollower": {"points": ["@Start", "@End"]}}})");
    // Moved after the follower was spawned, so a path kept from the start would give 0 instead of
    // a quarter of 8.
    follower.points[1]->SetPosition({0, 0, 8});
    follower.SetFraction(0.25f);
    EXPECT_NEAR(follower.Owner().Position().z, 2, 1e-3f);
}

TEST_F(FollowerTest, ATriggerAreaReportsEachOverlapOnceAndItsEnd) {
    auto& cover = Spawn<TriggerArea2D>(R"({"scale": 2, "TriggerArea2D": {"size": [2, 2]}})");
    SceneObject& icon = Spawn(R"({"tag": "MapIcon", "position": [3, 0, 0], "TriggerArea2D": {}})");
    std::string seen;
    cover.Entered.SubscribeUnowned([&](SceneObject& other) { seen += "+" + other.Tag(); });
    cover.Exited.SubscribeUnowned([&](SceneObject& other) { seen += "-" + other.Tag(); });
    // The icon starts outside, is inside by 1, leaves at -3, comes back at 0 and is destroyed
    // there. That makes two entries and two exits; resting inside for several frames adds none.
    for (const float x : {3.0f, 2.4f, 1.0f, -3.0f, 0.0f}) {
        icon.SetPosition({x, 0, 0});
        RunFrames(2);
    }
    Destroy(icon);
    RunFrames(2);
    EXPECT_EQ(seen, "+MapIcon-MapIcon+MapIcon-MapIcon");
}

} // namespace
