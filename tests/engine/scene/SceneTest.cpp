/*
 * Pins down the order in which components hear of their lives, what destroying, cloning and scene
 * changes do to them, and when routines resume. Small components record what happens to them in
 * class-wide lists, and the tests compare those lists with the expected order. Spawning already
 * runs the first callbacks, so many tests empty the diary before the step they are about. Destroy
 * waits for the next frame, while DestroyImmediate acts within the call, and much here depends on
 * that difference.
 */
#include "core/Exception.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "support/LogCapture.h"
#include "support/engine/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes every callback into one diary, and runs a test's hook in the one it names.
class Diarist : public Component {
public:
    // Class-wide, so entries outlive the components that wrote them. A restart of the engine
    // empties it.
    static inline GameStatic<std::vector<std::string>> Diary;

    // Leaves the diary empty, so the next look at it shows just what came after.
    static std::vector<std::string> Take() { return std::exchange<std::vector<std::string>>(Diary, {}); }

    // The entry is written before the hook runs, so it is kept even if the hook throws or destroys
    // this component. Nothing may be touched after the hook for the same reason.
    void Note(const std::string& what) {
        Diary.push_back(name + " " + what);
        if (what == hookedOn)
            hook();
    }

    std::string name;
    int order = 0;
    std::string hookedOn;
    Action hook;

private:
    // Lower numbers update first. It affects update and late update, while starts keep to the
    // order of the hierarchy.
    int UpdateOrder() const override { return order; }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

// Held through a shared pointer in a list, so that a clone has to follow a reference two levels
// down.
struct Knot {
    Ref<SceneObject> to;
};

struct Tangle : Component {
    Ref<Diarist> inner;
    Ref<SceneObject> outer;
    std::vector<std::shared_ptr<Knot>> knots;
    ActionList pulled;
};

/// An operation that a routine can await, which may be raised from outside.
struct Flag {
    bool IsDone() const { return *raised; }

    // Shared between copies: raising the flag through one of them is seen by all.
    std::shared_ptr<bool> raised = std::make_shared<bool>(false);
};

/// Makes a copy of `copyOf` in its first fixed step. A copy notes the frame time that it starts with.
struct Starter : Component {
    static inline GameStatic<std::vector<float>> StartDeltas;

    Ref<SceneObject> copyOf;

private:
    void OnStart() override {
        // Only a copy gets here, because the original has something to copy.
        if (!copyOf)
            StartDeltas.push_back(Time::DeltaTime());
    }
    void OnFixedUpdate() override {
        // A frame can hold several fixed steps, and the exchange makes sure that just the first
        // one makes a copy.
        if (copyOf && !std::exchange(_made, true))
            Instantiate(copyOf);
    }

    bool _made = false;
};

struct Runner : Component {
    // Notes the frame number before each wait, so the list shows when the routine resumed. The
    // name is taken by value because the routine outlives the call that made it.
    Routine Count(std::string name, Wait wait, int times) {
        for (int i = 0; i < times; ++i) {
            steps.push_back(name + std::to_string(Time::FrameCount()));
            co_await wait;
        }
    }

    Routine Do(Action action) {
        // Puts the action off to the next frame, when the caller already has its handle.
        co_await NextFrame();
        action();
        // The action may have destroyed this runner. The list is static, so writing to it does not
        // need the runner.
        steps.push_back("carried on");
        co_await NextFrame();
        // Reached only if the routine is resumed after the action, which the tests of endings rule
        // out.
        steps.push_back("outlived");
    }

    Routine Nest(Routine nested) {
        co_await nested;
        steps.push_back("after");
    }

    // Waits for ever, so what it holds is let go only when the routine itself is destroyed.
    Routine Hold([[maybe_unused]] std::shared_ptr<void> held) {
        for (;;)
            co_await NextFrame();
    }

    template <class Operation>
    Routine Await(Operation operation) {
        co_await operation;
        steps.push_back("done");
    }

    // Takes a pointer so that the awaited flag lives outside the routine, where a test can replace
    // it during the wait.
    Routine AwaitAt(const Flag* flag) {
        co_await *flag;
        steps.push_back("done");
    }

    static inline GameStatic<std::vector<std::string>> steps;
};

// The named fields can be set from JSON, and Note can be called by name through messages and
// action lists.
DESCRIBE(Diarist).Field("name", &Diarist::name).Field("order", &Diarist::order).Method("Note", &Diarist::Note);
DESCRIBE(Knot).Field("to", &Knot::to);
DESCRIBE(Tangle)
    .Field("inner", &Tangle::inner)
    .Field("outer", &Tangle::outer)
    .Field("knots", &Tangle::knots)
    .Field("pulled", &Tangle::pulled);
DESCRIBE(Runner);
DESCRIBE(Starter).Field("copyOf", &Starter::copyOf);

using SceneTest = EngineTest;
using RoutineTest = EngineTest;

// The child's order of -1 is below the parent's 0, which makes the order of updates differ from
// that of starts.
constexpr const char* Family =
    R"({ "Diarist": { "name": "a" }, "/Child": { "Diarist": { "name": "b", "order": -1 } } })";

} // namespace

TEST_F(SceneTest, CallbacksComeInOrder) {
    const Ref<SceneObject> object = Spawn(Family);
    // Spawning creates and enables at once, parent before child. Starts wait for the first frame.
    EXPECT_THAT(Diarist::Take(), ElementsAre("a created", "a enabled", "b created", "b enabled"));

    RunFrames();
    EXPECT_THAT(Diarist::Take(), ElementsAre("a start", "b start", "b update", "a update", "b late", "a late"));

    object->SetActive(false);
    RunFrames();
    object->SetActive(true);
    object->GetComponent<Diarist>()->SetEnabled(false);
    RunFrames();
    // Coming back does not bring a second start. In the last frame only the child is updated, as
    // the parent's component is disabled but its object is still active.
    EXPECT_THAT(Diarist::Take(),
                ElementsAre("a disabled", "b disabled", "a enabled", "b enabled", "a disabled", "b update", "b late"));

    const Ref<Diarist> child = object->Child(0).GetComponent<Diarist>();
    Destroy(object);
    // Destroy only marks the object, so it can be used until the next frame.
    EXPECT_TRUE(child);
    RunFrames();
    // The parent was disabled already and does not hear of it twice. The marked child gets no
    // further update.
    EXPECT_THAT(Diarist::Take(), ElementsAre("b disabled", "a destroyed", "b destroyed"));
    EXPECT_FALSE(child);
    // A reference still knows the type of its target after the target is gone.
    EXPECT_EQ(child.TargetType()->Name(), "Diarist");
}

// The object that was never active hears nothing, not even of its destruction. The one that
// blinked was inactive again by the first frame, so it has an end without a start.
TEST_F(SceneTest, OnlyWhatWasActiveIsCreatedAndOnlyWhatStaysActiveStarts) {
    SceneObject& never = Spawn(R"({ "active": false, "Diarist": { "name": "never" } })");
    SceneObject& blinked = Spawn(R"({ "active": false, "Diarist": { "name": "blinked" } })");
    blinked.SetActive(true);
    blinked.SetActive(false);
    RunFrames();
    DestroyImmediate(&never);
    DestroyImmediate(&blinked);

    EXPECT_THAT(Diarist::Take(),
                ElementsAre("blinked created", "blinked enabled", "blinked disabled", "blinked destroyed"));
}

TEST_F(SceneTest, AChildTakenOutOfADoomedCloneSurvivesAndTheCloneNeverStarts) {
    SceneObject& clone = Spawn(Family);
    Destroy(clone);
    // The child leaves before the frame that carries out the destruction, so only what is still
    // under the clone goes with it.
    clone.Child(0).SetParent(nullptr);
    Diarist::Take();
    RunFrames();

    EXPECT_THAT(Diarist::Take(), ElementsAre("b start", "b update", "b late", "a disabled", "a destroyed"));
}

TEST_F(SceneTest, AnObjectMayBeDestroyedInsideAnyOfItsOwnCallbacks) {
    for (const char* callback : {"created", "enabled", "start", "update", "late", "disabled", "destroyed"}) {
        SCOPED_TRACE(callback);
        // Starts inactive so that the hook is in place before the first callback, created, comes.
        const Ref<SceneObject> parent = Spawn(R"({ "active": false, "/Child": { "Diarist": { "name": "x" } } })");
        const Ref<Diarist> diarist = parent->GetComponentInChildren<Diarist>();
        diarist->hookedOn = callback;
        // Holds a plain pointer because the reference is empty once the object is destroyed.
        // Writing the name afterwards needs the component's memory to last until its callback
        // returns.
        diarist->hook = [&, self = diarist.Get()] {
            DestroyImmediate(parent);
            self->name += " is still in memory";
        };

        parent->SetActive(true);
        RunFrames();
        // The first five callbacks have destroyed the object by now. For disabled and destroyed
        // nothing has set them off yet, so this does.
        Destroy(diarist ? &diarist->Owner() : nullptr);
        RunFrames(2);

        EXPECT_FALSE(parent);
        EXPECT_FALSE(diarist);
        // Destroying from within a destruction must not send the callback twice. The match is on
        // the ending because the hook changes the name.
        EXPECT_THAT(Diarist::Take(), testing::Contains(testing::EndsWith("destroyed")).Times(1));
    }
}

TEST_F(SceneTest, ACallbackThatThrowsEndsThatCallOnly) {
    Diarist& diarist = Spawn<Diarist>(Family);
    diarist.hookedOn = "update";
    diarist.hook = [] { throw Exception("Burnt"); };
    ExpectError("Burnt");
    RunFrames();
    Diarist::Take();
    RunFrames();

    // The hook throws in this frame as well, but its entry is written first, and neither the other
    // updates nor its own late update are lost.
    EXPECT_THAT(Diarist::Take(), ElementsAre("b update", "a update", "b late", "a late"));
}

// The clone must point at its own child, at each depth, but at the same outside object as the
// first.
TEST_F(SceneTest, CloningRemapsInnerReferencesAndSharesOuterOnes) {
    AddContent("Outer", "{}");
    Tangle& first = Spawn<Tangle>(R"({
        "Tangle": { "inner": "@Child", "outer": "Outer", "knots": [["@Child"]], "pulled": [["@Child", "Note", "pulled"]] },
        "/Child": { "Diarist": { "name": "first" } } })");
    Tangle& second = *Instantiate(&first);
    // Tells the two children apart, so the diary shows which one the clone's action list calls.
    second.inner->name = "second";
    Diarist::Take();
    second.pulled.Invoke();

    // Spawning itself clones registered content, so this is a clone of a clone.
    EXPECT_EQ(second.Owner().Name(), "Object1(Clone)(Clone)");
    EXPECT_EQ(&second.inner->Owner(), &second.Owner().Child(0));
    // Shows that the knots are copied too. With one knot shared by both, this check and the next
    // could not both hold.
    EXPECT_EQ(second.knots[0]->to.Get(), &second.Owner().Child(0));
    EXPECT_EQ(first.knots[0]->to.Get(), &first.Owner().Child(0));
    EXPECT_EQ(second.outer.Get(), &Content::Load<SceneObject>("Outer"));
    EXPECT_THAT(Diarist::Take(), ElementsAre("second pulled"));
}

TEST_F(SceneTest, PosesFollowTheHierarchy) {
    SceneObject& parent = Spawn(R"({ "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                                     "/Child": { "position": [0, 0, 1] } })");
    SceneObject& child = parent.Child(0);
    const auto expectAt = [&](Vector3 place) { EXPECT_LT(glm::distance(child.Position(), place), 1e-4f); };
    // The scale makes the child's offset 0, 0, 1 into 0, 0, 2, the turn of 90 degrees about y
    // makes that 2, 0, 0, and the parent adds 10.
    expectAt({12, 0, 0});

    parent.SetLocalPosition({0, 5, 0});
    expectAt({2, 5, 0});
    // By default the place in the world is kept, so the parent's scale of 2 passes into the
    // child's own.
    child.SetParent(nullptr);
    expectAt({2, 5, 0});
    EXPECT_FLOAT_EQ(child.LocalScale().x, 2);
    child.SetParent(&parent, SceneObject::Keep::Local);
    // The local 2, 5, 0 is kept this time: doubled it is 4, 10, 0, turned it is 0, 10, -4, and the
    // parent adds 5 to the height.
    expectAt({0, 15, -4});
    child.SetPosition({1, 2, 3});
    expectAt({1, 2, 3});
    // A parent under its own child would close a loop in the hierarchy.
    EXPECT_THROW(parent.SetParent(&child), ArgumentException);
}

TEST_F(SceneTest, MessagesReachActiveComponentsInTheGivenDirection) {
    SceneObject& parent = Spawn(Family);
    Diarist::Take();

    // The object itself is reached first and then its parents. The result tells whether anything
    // received the message.
    EXPECT_TRUE(parent.Child(0).SendMessage("Note", Value::Of("up"), SceneObject::Reach::Parents));
    // With no direction given the message stays on the object, so the child has no entry.
    parent.SendMessage("Note", Value::Of("self"));
    EXPECT_FALSE(parent.SendMessage("Missing", SceneObject::Reach::Children));
    EXPECT_THAT(Diarist::Take(), ElementsAre("b up", "a up", "a self"));
}

TEST_F(SceneTest, AMessageSkipsAComponentThatAnEarlierReceiverDestroyed) {
    const LogCapture log;
    SceneObject& object = Spawn(R"({ "Diarist": { "name": "a" }, "Diarist#2": { "name": "b" } })");
    const std::vector<Diarist*> diarists = object.GetComponents<Diarist>();
    diarists[0]->hookedOn = "ping";
    // Destroys the second receiver while the message is on its way to it. It must then be passed
    // over without an error.
    diarists[0]->hook = [&] { DestroyImmediate(diarists[1]); };
    Diarist::Take();

    object.SendMessage("Note", Value::Of("ping"));

    EXPECT_THAT(Diarist::Take(), ElementsAre("a ping", "b disabled", "b destroyed"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SceneTest, AnObjectPutUnderADyingParentHearsOfItsEnd) {
    Diarist& parent = Spawn<Diarist>(R"({ "Diarist": { "name": "a" } })");
    const Ref<SceneObject> guest = Spawn(R"({ "Diarist": { "name": "b" } })");
    parent.hookedOn = "destroyed";
    // By this callback the parent is already being torn down, and the guest must still get its own
    // last callbacks.
    parent.hook = [&] { guest->SetParent(&parent.Owner()); };
    Diarist::Take();

    DestroyImmediate(&parent.Owner());

    EXPECT_THAT(Diarist::Take(), ElementsAre("a disabled", "a destroyed", "b disabled", "b destroyed"));
    EXPECT_FALSE(guest);
}

TEST_F(SceneTest, ACloneUnderAParentThatIsGoingOrGoneIsNeverCreatedAndTestsNoneAtOnce) {
    AddContent("Guest", R"({ "Diarist": { "name": "guest" } })");
    Diarist& host = Spawn<Diarist>(R"({ "Diarist": { "name": "host" } })");
    SceneObject* const gone = &host.Owner();
    Ref<SceneObject> underDying;
    host.hookedOn = "destroyed";
    host.hook = [&] { underDying = Instantiate(&Content::Load<SceneObject>("Guest"), gone); };
    Diarist::Take();

    DestroyImmediate(gone);
    const Ref<SceneObject> underDead = Instantiate(&Content::Load<SceneObject>("Guest"), gone);

    // Shows that the hook ran and got an object. An empty reference alone would also fit a hook
    // that was never called.
    EXPECT_TRUE(underDying.WasSet());
    EXPECT_FALSE(underDying);
    EXPECT_FALSE(underDead);
    // A frame later the guests still have no entries, so nothing was left waiting to be created.
    RunFrames();
    EXPECT_THAT(Diarist::Take(), ElementsAre("host disabled", "host destroyed"));
}

TEST_F(SceneTest, WhatTheLastCallbacksOfTheActiveSceneMakeGoesWithIt) {
    using SceneManager::LoadMode;
    AddContent("Scenes/First", R"({ "/Host": { "Diarist": { "name": "host" } } })");
    AddContent("Scenes/Second", "{}");
    SceneManager::Load("First", LoadMode::Single);
    Diarist& host = *SceneManager::FindFirst<Diarist>();
    Ref<SceneObject> late;
    host.hookedOn = "destroyed";
    // Spawns into a scene that is in the middle of being unloaded.
    host.hook = [&] { late = Spawn(R"({ "Diarist": { "name": "late" } })"); };
    Diarist::Take();

    SceneManager::Load("Second", LoadMode::Single);

    EXPECT_TRUE(late.WasSet());
    EXPECT_FALSE(late);
    // The late object must not escape the unloading by landing among the objects that are kept.
    EXPECT_EQ(engine->GetWorld().KeptScene().RootCount(), 0u);
    // It gets the whole course of callbacks except for a start, as no frame runs in between.
    EXPECT_THAT(Diarist::Take(), ElementsAre("host disabled", "host destroyed", "late created", "late enabled",
                                             "late disabled", "late destroyed"));
}

TEST_F(SceneTest, AnOrderlyEndSendsTheLastCallbacksTheKeptSceneLast) {
    AddContent("Scenes/Level", R"({ "/Level": { "Diarist": { "name": "level" } } })");
    const Ref<SceneObject> kept = Spawn(R"({ "Diarist": { "name": "kept" } })");
    SceneManager::Load("Level", SceneManager::LoadMode::Additive);
    Diarist& level = *SceneManager::Find("Level")->RootObjects()[0]->GetComponent<Diarist>();
    level.hookedOn = "destroyed";
    level.hook = [&] { Spawn(R"({ "Diarist": { "name": "late" } })"); };
    RunFrames();
    Diarist::Take();

    // The level goes first, then what its last callback spawned, and the kept object after both.
    // The frame run afterwards must add nothing.
    engine->Shutdown();
    RunFrames();

    EXPECT_FALSE(kept);
    EXPECT_THAT(Diarist::Take(), ElementsAre("level disabled", "level destroyed", "late created", "late enabled",
                                             "late disabled", "late destroyed", "kept disabled", "kept destroyed"));
}

TEST_F(SceneTest, AStartThatAFixedStepBringsAboutSeesTheFramesClock) {
    AddContent("Started", R"({ "Starter": {} })");
    Spawn(R"({ "Starter": { "copyOf": "Started" } })");

    engine->RunFrame(0.1f);

    // The copy is made inside a fixed step but has to see the whole frame's 0.1 seconds. One entry
    // also shows that one copy was made.
    EXPECT_THAT(Starter::StartDeltas, ElementsAre(testing::FloatEq(0.1f)));
}

TEST_F(SceneTest, ScenesLoadAndUnloadAroundWhatIsKept) {
    using SceneManager::LoadMode;
    AddContent("Scenes/First", R"({ "/Kept": {}, "/Dropped": {} })");
    AddContent("Scenes/Second", R"({ "/Level": { "Diarist": { "name": "level" } } })");
    const std::vector<SceneObject*> roots = SceneManager::Load("First", LoadMode::Single).RootObjects();
    const Ref<SceneObject> kept = roots[0], dropped = roots[1];
    SceneManager::KeepAcrossLoads(*kept);

    const AsyncOperation loading = SceneManager::LoadAsync("Second", LoadMode::Additive);
    // Even a load of content that is at hand waits for a frame.
    EXPECT_FALSE(loading.IsDone());
    RunFrames();
    EXPECT_TRUE(loading.IsDone());
    // Loading additively leaves the active scene as it was.
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "First");

    const Ref<Diarist> level = SceneManager::FindFirst<Diarist>();
    ASSERT_TRUE(level);
    // The unloading and the load that fails are asked for together, and the one frame below
    // settles both.
    SceneManager::UnloadAsync(SceneManager::Find("Second"));
    ExpectError("There is no scene \"Third\"");
    const AsyncOperation missing = SceneManager::LoadAsync("Third", LoadMode::Single);
    RunFrames();
    // A failed load also counts as done, so whatever waits for it is not stuck.
    EXPECT_TRUE(missing.IsDone());
    EXPECT_FALSE(level);
    EXPECT_EQ(Diarist::Take().back(), "level destroyed");
    // The failed load was to replace the scene, but nothing is dropped until there is something to
    // replace it with.
    EXPECT_TRUE(dropped);

    SceneManager::Load("Second", LoadMode::Single);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST_F(SceneTest, ARestartResetsClassWideStateAndTheClock) {
    const Ref<Runner> runner = Spawn<Runner>(R"({ "Runner": {}, "Diarist": {} })");
    runner->StartRoutine(runner->Count("n", NextFrame(), 100));
    Time::SetScale(0);
    RunFrames(3);

    RestartEngine();

    EXPECT_FALSE(runner);
    // The old world's last callbacks must not leave entries for the new game.
    EXPECT_THAT(Diarist::Take(), IsEmpty());
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RoutineTest, RunsAtOnceAndResumesWhenItsWaitIsOver) {
    struct Case {
        Wait wait;
        float timeScale;
        std::vector<std::string> steps;
    };
    // With time stopped, waits in game time and for fixed steps never end, while frames and real
    // seconds go on. The wait of 0.04 seconds takes three frames because two fall short of it. A
    // fixed step does not fall into each frame, hence 0, 2, 3.
    const Case cases[] = {
        {NextFrame(), 0, {"0", "1", "2"}},
        {WaitSeconds(0), 1, {"0", "1", "2"}},
        {WaitSeconds(0.04f), 1, {"0", "3", "6"}},
        {WaitSeconds(0.04f), 0, {"0"}},
        {WaitRealSeconds(0.04f), 0, {"0", "3", "6"}},
        {NextFixedStep(), 1, {"0", "2", "3"}},
        {NextFixedStep(), 0, {"0"}},
        {EndOfFrame(), 1, {"0", "1", "2"}},
    };
    for (const Case& test : cases) {
        // Sets the frame count back to 0 and empties the steps, so the cases do not depend on each
        // other.
        RestartEngine();
        Time::SetScale(test.timeScale);
        // The component is disabled but its object is active, which is enough for its routines to
        // run.
        Runner& runner = Spawn<Runner>(R"({ "Runner": { "enabled": false } })");
        runner.StartRoutine(runner.Count("", test.wait, 3));
        RunFrames(10);
        EXPECT_EQ(Runner::steps, test.steps) << "case " << &test - cases;
    }
}

TEST_F(RoutineTest, MayEndItselfOrItsOwnerAndStopsAtItsNextWait) {
    const std::function<void(Runner&)> endings[] = {
        [](Runner& runner) { runner.StopAllRoutines(); },
        [](Runner& runner) { runner.Owner().SetActive(false); },
        [](Runner& runner) { Destroy(runner.Owner()); },
        [](Runner& runner) { DestroyImmediate(&runner); },
        [](Runner& runner) { DestroyImmediate(&runner.Owner()); },
    };
    for (const auto& end : endings) {
        Runner::steps.clear();
        Runner& runner = Spawn<Runner>(R"({ "Runner": {} })");
        // The ending comes from the inner routine, so the outer one that awaits it has to stop as
        // well.
        const RoutineHandle handle = runner.StartRoutine(runner.Nest(runner.Do([&] { end(runner); })));
        EXPECT_TRUE(handle);
        RunFrames(3);
        EXPECT_FALSE(handle);
        // The current step runs to its next wait, even when the runner is gone. Neither the rest
        // of the inner routine nor the outer one's "after" follows.
        EXPECT_THAT(Runner::steps, ElementsAre("carried on"));
    }
}

TEST_F(RoutineTest, AwaitsNestedRoutinesAndHandlesAndEndsOnAnException) {
    Runner& runner = Spawn<Runner>(R"({ "Runner": {} })");
    const RoutineHandle nested = runner.StartRoutine(runner.Nest(runner.Count("n", NextFrame(), 2)));
    runner.StartRoutine(runner.Await(nested));
    RunFrames(2);
    // The count ends in the second frame, and both the routine around it and the one awaiting the
    // handle go on in that same frame.
    EXPECT_THAT(Runner::steps, ElementsAre("n0", "n1", "after", "done"));

    Runner::steps.clear();
    ExpectError("Spilt");
    const RoutineHandle failing = runner.StartRoutine(runner.Nest(runner.Do([] { throw Exception("Spilt"); })));
    RunFrames(3);
    EXPECT_FALSE(failing);
    // The exception passes through the outer routine too and ends it before it can write "after".
    EXPECT_THAT(Runner::steps, IsEmpty());
}

TEST_F(RoutineTest, AwaitsItsOwnCopyOfAHandleThatBelongsToAnother) {
    Runner& runner = Spawn<Runner>(R"({ "Runner": {} })");
    std::optional<Flag> slot{Flag()};
    // Keeps hold of the first flag's value, which the slot gives up when it is refilled.
    const std::shared_ptr<bool> raised = slot->raised;
    runner.StartRoutine(runner.AwaitAt(&*slot));

    // The awaited one is gone, and its memory holds another that is never raised.
    slot.emplace();
    *raised = true;
    RunFrames(2);

    // Had the routine kept looking at the slot, it would now see the second flag and wait for
    // ever.
    EXPECT_THAT(Runner::steps, ElementsAre("done"));
}

TEST_F(RoutineTest, ItsLocalsMayUseTheWorldWhenTheGameEnds) {
    Runner& runner = Spawn<Runner>(R"({ "Runner": {} })");
    const Ref<SceneObject> prop = SceneObject::Create("Prop");
    bool tidied = false;
    const auto tidy = [&](void*) {
        Destroy(prop);
        // Destroy only marks the prop, so it can still be asked here. This needs the world to be
        // in place while routines are being destroyed.
        tidied = prop->IsDoomed();
    };
    // A shared pointer calls its deleter even for null, so this acts as a local with a destructor.
    // The routine holds the only copy, which ties the call to the routine's end.
    runner.StartRoutine(runner.Hold(std::shared_ptr<void>(nullptr, tidy)));

    RestartEngine();

    EXPECT_TRUE(tidied);
}
