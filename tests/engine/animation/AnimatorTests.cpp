/*
 * Plays an Animator through engine frames and checks what it writes to its own object, a child and
 * a component described by reflection. The fixture builds a lamp from JSON into which a test puts
 * its states; the test then sets flags or triggers, runs time forward and reads the lamp back.
 * Some checks fall in the middle of a clip or blend, so the run times and key times belong
 * together and have to be changed together.
 */
#include "core/maths/Color.h"
#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "support/LogCapture.h"
#include "support/engine/EngineTest.h"

struct AnimatedLamp : Component {
    void Ring(AudioClip* clip) { rung.push_back(clip->Name()); }
    // Destroys the object at once, while the animator that called this is still going through its
    // events.
    void Break() { DestroyImmediate(&Owner()); }

    float glow = 0;
    Color tint;
    Vector2 size{};
    std::vector<std::string> rung;
};

DESCRIBE(AnimatedLamp)
    .Field("glow", &AnimatedLamp::glow)
    .Field("tint", &AnimatedLamp::tint)
    .Field("size", &AnimatedLamp::size)
    .Method("Ring", &AnimatedLamp::Ring)
    .Method("Break", &AnimatedLamp::Break);

namespace {

class AnimatorTest : public EngineTest {
protected:
    // Takes the inside of a JSON array, so several states are joined with commas and have no
    // brackets around them.
    void SpawnLamp(const std::string& states) {
        animator = Spawn<Animator>(R"({"AnimatedLamp": {}, "/Shade": {}, "Animator": {"states": [)" + states + "]}}");
        lamp = animator->GetComponent<AnimatedLamp>();
    }

    // The condition is bare JSON members without braces. Given "flag": "Work" and the keys 0: 2,
    // it yields a state that holds glow at 2 while Work is set.
    static std::string Glowing(const std::string& condition, const std::string& keys) {
        return "{" + condition + R"(, "clip": {"tracks": [{"property": "AnimatedLamp.glow", "keys": ")" + keys +
               R"("}]}})";
    }

    // Held as references that turn false once their object is destroyed, which the test of Break
    // relies on.
    Ref<Animator> animator;
    Ref<AnimatedLamp> lamp;
};

TEST_F(AnimatorTest, KeysPosesAndDescribedMembersAndPutsThemBack) {
    SpawnLamp(R"({"flag": "On", "clip": {"tracks": [
        {"path": "Shade", "property": "position", "keys": "0: 0, 1: 0 4 0 Linear"},
        {"path": "Shade", "property": "active", "keys": "0: true, 0.75: false"},
        {"property": "AnimatedLamp.tint", "keys": "0: #fff, 1: #f00"},
        {"property": "AnimatedLamp.size", "keys": "0: 3 5"}]}})");
    const SceneObject& shade = lamp->Owner().Child(0);
    animator->SetBool("On", true);
    RunSeconds(0.5f);
    // Half a second into a linear move from 0 to 4 gives 2, and green is half-way from white's 1
    // to red's 0.
    EXPECT_NEAR(shade.LocalPosition().y, 2, 0.01f);
    EXPECT_TRUE(shade.IsActiveSelf());
    EXPECT_NEAR(lamp->tint.g, 0.5f, 0.01f);
    EXPECT_EQ(lamp->size, Vector2(3, 5));
    RunSeconds(1);
    // By 1.5 seconds the last key, at 0.75, has long passed, and its value stays in force while
    // the flag is on.
    EXPECT_FALSE(shade.IsActiveSelf());

    animator->SetBool("On", false);
    RunFrames(3);
    EXPECT_GT(shade.LocalPosition().y, 1) << "it blends rather than jumps";
    // Once the blend is over, the values from before the state are back exactly, not nearly:
    // position 0, active and white.
    RunSeconds(0.5f);
    EXPECT_EQ(shade.LocalPosition().y, 0);
    EXPECT_TRUE(shade.IsActiveSelf());
    EXPECT_EQ(lamp->tint, Color::White);

    // A value written from outside would be overwritten in the next frame if the animator still
    // put its stored values back.
    lamp->size = {7, 7};
    RunFrames(2);
    EXPECT_EQ(lamp->size, Vector2(7, 7)) << "an idle animator writes nothing";
}

TEST_F(AnimatorTest, ATriggerInterruptsOnceAndGivesWayToTheFlags) {
    SpawnLamp(Glowing(R"("name": "Idle")", "0: 1") + "," + Glowing(R"("flag": "Work")", "0: 2") + "," +
              Glowing(R"("trigger": "Eat")", "0: 3, 1: 3"));
    RunSeconds(0.5f);
    EXPECT_EQ(lamp->glow, 1);
    animator->SetTrigger("Unknown");
    animator->SetTrigger("Eat");
    animator->SetBool("Work", true);
    // Eat's keys make it one second long. At 0.9 seconds it still wins over the Work flag; by 1.4
    // it has ended, and Work takes over without Eat starting again.
    RunSeconds(0.9f);
    EXPECT_EQ(lamp->glow, 3);
    RunSeconds(0.5f);
    EXPECT_EQ(lamp->glow, 2);
}

TEST_F(AnimatorTest, OneTriggerLeafsThroughHoldingStates) {
    // Second has no clip and can only be entered from First, so both answer to the same trigger
    // but take turns.
    SpawnLamp(Glowing(R"("trigger": "Next", "hold": true, "name": "First")", "0: 0, 1: 1") + "," +
              R"({"trigger": "Next", "hold": true, "name": "Second", "from": "First"})");
    animator->SetTrigger("Next");
    RunSeconds(0.5f);
    // Sent while First is half-way through its one-second clip, this must not lead on to Second
    // yet.
    animator->SetTrigger("Next");
    RunFrames();
    EXPECT_EQ(animator->CurrentState()->name, "First");
    RunSeconds(1);
    animator->SetTrigger("Next");
    RunSeconds(1);
    EXPECT_EQ(animator->CurrentState()->name, "Second");
    // Second animates nothing, so the lamp keeps the 1 that First ended on.
    EXPECT_EQ(lamp->glow, 1);
}

TEST_F(AnimatorTest, EventsFireOnceALapWhileItIsOnAndMayDestroyTheObject) {
    // The lone key at 1 makes each lap one second long. In 2.5 seconds the event at 0 comes round
    // at 0, 1 and 2, hence three rings.
    SpawnLamp(R"({"clip": {"loop": true, "tracks": [{"property": "scale", "keys": "1: 1"}],
                           "events": [{"time": 0, "method": "Ring", "asset": "Sounds/Tap1"}]}},
                 {"trigger": "Drop", "clip": {"events": [{"method": "Break"}, {"method": "Break"}]}})");
    RunSeconds(2.5f);
    // The three seconds spent inactive must add no rings, neither now nor as a burst when the
    // object comes back.
    lamp->Owner().SetActive(false);
    RunSeconds(3);
    EXPECT_THAT(lamp->rung, testing::ElementsAre("Tap1", "Tap1", "Tap1"));
    lamp->Owner().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(lamp->rung.size(), 4u);

    // Both events are due at the same time, and the first destroys the object, so the second must
    // not be called on what is gone.
    animator->SetTrigger("Drop");
    RunFrames(2);
    EXPECT_FALSE(lamp);
}

TEST_F(AnimatorTest, ATrackThatFitsNothingIsReportedAndTheRestPlays) {
    ExpectError("no 'Bulb' to animate");
    ExpectError("no property 'AnimatedLamp.heat'");
    // The first track names a missing child and the second a missing field. Only the third fits,
    // and it has to play in spite of them.
    SpawnLamp(R"({"clip": {"tracks": [{"path": "Bulb", "property": "scale", "keys": "0: 1"},
        {"property": "AnimatedLamp.heat", "keys": "0: 1"}, {"property": "AnimatedLamp.glow", "keys": "0: 1"}]}})");
    RunFrames();
    EXPECT_EQ(lamp->glow, 1);
}

} // namespace
