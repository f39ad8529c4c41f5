/*
 * Runs tweens against a scene object and checks where they start, how they are timed and how they
 * end. Most are made through Tweens and advanced by running frames; one test drives a TweenState
 * by hand to reach a time that frames would hardly hit. Counters and recorded values show which
 * callbacks ran, since a tween that is killed, loses its target or throws must not report
 * completion.
 */
#include "engine/animation/tweens/TweenAnimation.h"
#include "engine/animation/tweens/TweenState.h"
#include "engine/scene/Time.h"
#include "support/LogCapture.h"
#include "support/engine/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Object");
};

TEST_F(TweenTest, SetsOutFromWhereTheTargetIsAfterItsDelayAndEndsExactly) {
    int completed = 0;
    const Tween tween = Tweens::Move(object, {0.3f, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++completed; });
    RunSeconds(0.25f);
    // The object is moved during the delay, so the tween has to read its start when it sets out
    // and not when it was made.
    object.SetPosition({4.3f, 0, 0});
    RunSeconds(0.75f);
    // Half-way in time the default ease has covered three quarters of the way: 4.3 - 0.75·4 = 1.3.
    EXPECT_NEAR(object.Position().x, 1.3f, 0.01f);
    RunSeconds(1);
    // Compared exactly, because adding a rounded difference to the start could miss the target
    // slightly.
    EXPECT_EQ(object.Position().x, 0.3f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequencePlaysEveryStepInOrderEvenWithinOneFrame) {
    std::vector<Vector2> seen;
    // Records x and the scale together, so each entry shows how far both steps had come when the
    // callback ran.
    const auto look = [&] { seen.emplace_back(object.Position().x, object.LocalScale().x); };
    Tweens::Sequence(object)
        .AppendCallback(look)
        .Append(Tweens::LocalMove(object, {2, 0, 0}, 0.002f))
        .Join(Tweens::Scale(object, Vector3(3), 0.003f))
        .AppendCallback(look)
        .AppendInterval(0.5f)
        .Append(Tweens::Path(object, {{4, 1, 0}, {6, 0, 0}}, 0.1f))
        .AppendCallback(look);
    // The first steps last 0.002 and 0.003 seconds side by side, less than a frame. The second
    // callback must wait for the longer one and see both finished, {2, 3}, although everything
    // happens in a single frame.
    RunFrames();
    EXPECT_EQ(seen, (std::vector<Vector2>{{0, 1}, {2, 3}}));
    RunSeconds(1);
    EXPECT_EQ(seen, (std::vector<Vector2>{{0, 1}, {2, 3}, {6, 3}}));
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
    float value = 0;
    int laps = 0;
    // The second lap runs backwards: at 1.25 seconds it has come back from 1 to 0.75, and at 2 it
    // ends on 0.
    Tweens::Value(object, 0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tweens::Sequence(object).AppendInterval(0.3f).AppendCallback([&] { ++laps; }).SetLoops(Tween::Forever);
    RunSeconds(1.25f);
    EXPECT_NEAR(value, 0.75f, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(value, 0);
    // In 2.25 seconds a lap of 0.3 fits seven times. Time left over at the end of a lap has to
    // carry into the next, or laps would be lost.
    EXPECT_EQ(laps, 7);
}

TEST_F(TweenTest, ATimeJustShortOfTheEndIsStillInTheLastLoop) {
    std::vector<float> shown;
    TweenState tween;
    tween.target = RefBase(&object);
    // Three times 0.14 rounds up, and the time just before that divides to exactly 3.
    tween.duration = 0.14f;
    tween.loops = 3;
    tween.loopType = LoopType::Yoyo;
    tween.ease = Ease::Linear;
    // Called when the tween sets out; it returns the function that then receives the progress.
    tween.begin = [&] { return [&](float progress) { shown.push_back(progress); }; };

    const float end = tween.TotalDuration();
    // The third lap of three runs forwards again, so just before the end the progress is close to
    // 1, and the tween is not finished until the end itself.
    tween.PlayTo(std::nextafter(end, 0.0f));
    EXPECT_NEAR(shown.back(), 1, 0.001f);
    tween.PlayTo(end);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_TRUE(tween.finished);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrItsTargetDiesOrItThrows) {
    int completed = 0;
    const auto complete = [&] { ++completed; };
    SceneObject& doomed = SceneObject::Create("Doomed");
    SceneObject& other = SceneObject::Create("Other");
    Tweens::Move(object, Vector3(1), 0.1f).OnComplete(complete).Kill();
    Tweens::Rotate(other, {0, 90, 0}, 0.1f).OnComplete(complete);
    // The sequence belongs to one object and the step inside it to another, so killing the other's
    // tweens must reach into the sequence.
    Tweens::Sequence(object).Append(Tweens::Move(other, Vector3(1), 0.1f).OnComplete(complete));
    Tweens::Kill(other);
    Tweens::Move(doomed, Vector3(1), 0.1f).OnComplete(complete);
    // The first callback destroys the sequence's own target, so the second, in the same frame,
    // must not run.
    Tweens::Sequence(doomed).AppendCallback([&] { DestroyImmediate(&doomed); }).AppendCallback(complete);
    Tweens::Value(object, 0, 1, 0.1f, [](float) { throw std::runtime_error("broken setter"); }).OnComplete(complete);

    const LogCapture log;
    ExpectError("broken setter");
    RunSeconds(0.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(object.Position(), Vector3(0));
    // Thirty frames' worth of time passes, yet there is one error: a tween that throws is ended
    // and not tried again.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayWhileTimeStandsStill) {
    Time::SetScale(0);
    Tweens::Move(object, Vector3(1), 0.1f);
    Tweens::Scale(object, Vector3(2), 0.1f).SetUnscaled();
    RunSeconds(0.5f);
    EXPECT_EQ(object.Position(), Vector3(0));
    EXPECT_EQ(object.LocalScale(), Vector3(2));
}

TEST_F(TweenTest, AnAuthoredTweenShowsItsFirstKeyAtOnceAndRestartsWithoutDrift) {
    auto& pop = Spawn<TweenAnimation>(R"({"scale": 2, "/Done": {"active": false}, "TweenAnimation": {
        "property": "scale", "keys": "0: 0.5, 1: 1 Linear", "relative": true, "delay": 0.5, "duration": 2,
        "playOnEnable": true, "onComplete": [["@Done", "SetActive", true]]}})");
    // The keys multiply the authored scale of 2, so the first key shows 1 at once, even though the
    // delay has yet to pass.
    EXPECT_EQ(pop.Owner().LocalScale(), Vector3(1));
    RunSeconds(1.5f);
    // One second into the two, the factor is 0.75, and 0.75·2 = 1.5.
    EXPECT_NEAR(pop.Owner().LocalScale().y, 1.5f, 0.01f);

    // The restart happens at a scale of 1.5. If that were taken as the new base, the tween would
    // end on 1.5 and not on 2.
    pop.Restart();
    RunSeconds(2);
    // Two seconds cover the delay and only 1.5 seconds of the tween, so completion is still to
    // come.
    EXPECT_FALSE(pop.Owner().Find("Done")->IsActiveSelf());
    RunSeconds(1);
    EXPECT_EQ(pop.Owner().LocalScale(), Vector3(2));
    EXPECT_TRUE(pop.Owner().Find("Done")->IsActiveSelf());
}

} // namespace
