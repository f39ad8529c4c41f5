/*
 * Runs execution step queues with scripted steps whose body, dependencies and completion flag each
 * test sets by hand, then checks the order in which names landed in `ran`. Queues are started
 * directly with a runner type or through a manager that takes requests in turn, and the second
 * fixture hands three of them to a life cycle manager and pauses the engine. A step marked
 * asynchronous stays in flight until its test sets `completed` and lets frames run, in that order.
 * Expected errors are announced before the call that logs them.
 */
#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "core/tasks/Workers.h"
#include "game/foundation/steps/ExecutionStepQueueManager.h"
#include "game/foundation/steps/LifeCycleManager.h"
#include "game/foundation/steps/StepRunners.h"
#include "support/LogCapture.h"
#include "support/engine/EngineTest.h"

#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using QueueState = ExecutionStepQueue::State;

namespace {

// Serves start-up, background and foreground runs with the same body, so one type fits every queue
// in these tests. It does not implement ISceneTransitionStep, which lets tests ask for a kind of
// step that no listed step has.
class ScriptedStep : public ExecutionStep, public IStartupStep, public IBackgroundStep, public IForegroundStep {
public:
    std::vector<const TypeInfo*> ExecutionStepTypeDependencies() const override { return typeDependencies; }
    bool StartupRequireMainThreadExecution() const override { return !onWorker; }
    bool StartupIsAsyncExecution() const override { return isAsync; }
    bool StartupIsAsyncExecutionCompleted() const override { return completed; }
    void StartupExecution(ExecutionStepQueue&, StepMetadata& metadata) override { body(metadata); }
    void BackgroundExecution(ExecutionStepQueue&, StepMetadata& metadata) override { body(metadata); }
    void ResumeExecution(ExecutionStepQueue&, StepMetadata& metadata) override { body(metadata); }
    bool ResumeIsAsyncExecution() const override { return isAsync; }
    bool ResumeIsAsyncExecutionCompleted() const override { return completed; }

    // Add fills this with a recorder of the step's name. A test that replaces it loses that
    // record, so such a step is missing from `ran` unless the new body adds something itself.
    std::function<void(StepMetadata&)> body;
    std::vector<const TypeInfo*> typeDependencies;
    // Only the start-up interface reads this, and in reverse: true means the main thread is not
    // required.
    bool onWorker = false;
    bool isAsync = false;
    // Nothing in the step resets this, so once set it also holds for a later run.
    bool completed = false;
};

// Has no behaviour of its own, so the tests that use it see only what the Singleton base does.
class LazySingleton : public Singleton<LazySingleton> {};

DESCRIBE(ScriptedStep).Named("ScriptedStep");
DESCRIBE(LazySingleton);

class StepQueueTest : public EngineTest {
protected:
    static ExecutionStepQueue& NewQueue() { return SceneObject::Create("Queue").AddComponent<ExecutionStepQueue>(); }

    // Appends to the fixture's queue unless `to` names another. In a nested call such as `Add("b",
    // {Add("a")})` the inner step is made first, so it is also listed first. The returned step can
    // still be changed until the queue starts.
    ScriptedStep& Add(const std::string& name, std::vector<Ref<ExecutionStep>> dependencies = {},
                      ExecutionStepQueue* to = nullptr) {
        auto& step = SceneObject::Create(name).AddComponent<ScriptedStep>();
        step.AssignedDependencies = std::move(dependencies);
        // The name is captured by value because the body runs after this call has returned.
        step.body = [this, name](StepMetadata&) { ran.push_back(name); };
        (to ? *to : queue).ExecutionSteps.push_back(step);
        return step;
    }
    ScriptedStep& AddAsync(const std::string& name) {
        ScriptedStep& step = Add(name);
        step.isAsync = true;
        return step;
    }
    void Start() { queue.StartExecution<StartupStepRunner>(args); }

    ExecutionStepQueue& queue = NewQueue();
    StartExecutionArgs args{"test"};
    // Holds what the bodies recorded, in order of execution. Tests that run a queue twice empty it
    // with std::exchange, so that the second run is checked alone.
    std::vector<std::string> ran;
};

// The list is a, b, c, d, where b needs a and a needs c. Only c and d are free at first; c runs,
// and then the queue goes back to a and b before it reaches d. Reversed, c needs a and a needs b,
// which gives b, a, c and again d last.
TEST_F(StepQueueTest, RunsInListOrderAsDependenciesAllowAndInReverseOnRequest) {
    ScriptedStep& a = Add("a");
    Add("b", {a});
    a.AssignedDependencies = {Add("c")};
    Add("d");

    Start();
    EXPECT_THAT(std::exchange(ran, {}), ElementsAre("c", "a", "b", "d"));
    EXPECT_EQ(queue.CurrentState(), QueueState::Finished);
    EXPECT_EQ(queue.StartExecutionArgs(), nullptr);

    args.RunReverseDependencyOrder = true;
    Start();
    EXPECT_THAT(ran, ElementsAre("b", "a", "c", "d"));
}

// A scripted step is no scene transition step, so this run has nothing to execute. It still
// finishes within the call although b depends on a, and it announces only the queue's own changes.
TEST_F(StepQueueTest, StepsOfAnotherKindCompleteWithoutRunningOrEvents) {
    Add("b", {Add("a")});
    std::vector<std::string> events;
    queue.StepStateChanged.SubscribeUnowned([&] { events.push_back("step"); });
    // The handler reads the arguments through the queue, so they must still be set when Finished
    // is announced, even though they are null once the run is over.
    queue.StepQueueStateChanged.SubscribeUnowned([&](const StepQueueStateChangedEventArgs& change) {
        events.push_back(queue.StartExecutionArgs()->Name + " " + NameOf(change.State));
    });

    queue.StartExecution<SceneTransitionStepRunner>(args);
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_THAT(events, ElementsAre("test Running", "test Finished"));
}

TEST_F(StepQueueTest, FaultyGraphsAreRefusedByName) {
    ScriptedStep& a = Add("a");
    ScriptedStep& b = Add("b", {a});
    const auto start = [&] { Start(); };

    // Now a needs b and b needs a; the message names both, in list order.
    a.AssignedDependencies = {b};
    EXPECT_THAT(start,
                ThrowsMessage<Exception>("Circular dependency between steps: a (ScriptedStep), b (ScriptedStep)."));
    // The dependency exists but sits in another queue. This queue would never run it, so waiting
    // for it could not end.
    a.AssignedDependencies = {Add("stranger", {}, &NewQueue())};
    EXPECT_THAT(start, ThrowsMessage<Exception>(HasSubstr("stranger (ScriptedStep) aren't listed")));
    a.AssignedDependencies = {};
    // Here a waits for every start-up step and is one itself. With b's dependencies cleared below,
    // that loop through a alone is what remains to be reported.
    a.typeDependencies = {&TypeOf<IStartupStep>(), &TypeOf<ISceneTransitionStep>()};
    b.AssignedDependencies = {};
    EXPECT_THAT(start, ThrowsMessage<Exception>(HasSubstr("Circular")));
    // No listed step has this type, so the type itself is named as the unmet dependency.
    a.typeDependencies = {&TypeOf<ISceneTransitionStep>()};
    EXPECT_THAT(start, ThrowsMessage<Exception>(HasSubstr("type dependencies: ISceneTransitionStep")));
    // A refused start leaves the queue Ready, which is what allows each case above to start it
    // again.
    EXPECT_EQ(queue.CurrentState(), QueueState::Ready);
}

// Unlike a faulty graph, these problems are logged and do not throw. An empty list or a limit of
// zero stops the start, while null entries and null dependencies are skipped.
TEST_F(StepQueueTest, BadListsAndLimitsAreLogged) {
    ExpectError("No execution steps to run.");
    Start();

    Add("a", {nullptr});
    queue.ExecutionSteps.emplace_back();
    args.MaxConcurrentMainThreadExecutions = 0;
    ExpectError("Removed 1 null step(s) from ExecutionSteps.");
    ExpectError("MaxConcurrentMainThreadExecutions must be > 0");
    Start();
    EXPECT_EQ(queue.CurrentState(), QueueState::Ready);

    // The null entry went from the list during the refused start, so what is left to report is the
    // null dependency of a, which then runs without it.
    args.MaxConcurrentMainThreadExecutions = 1;
    ExpectError("Null step dependency in a (ScriptedStep) AssignedDependencies list.");
    Start();
    EXPECT_THAT(ran, ElementsAre("a"));
}

// Step c depends on nothing, yet it waits: with the arguments left as they are, two steps in
// flight fill the limit. Completing a frees one place for c, and b alone keeps the queue Running.
TEST_F(StepQueueTest, TwoAsynchronousStepsHoldUpAThird) {
    ScriptedStep& first = AddAsync("a");
    AddAsync("b");
    Add("c");
    Start();
    RunFrames(3);
    EXPECT_THAT(ran, ElementsAre("a", "b"));

    first.completed = true;
    RunFrames();
    EXPECT_THAT(ran, ElementsAre("a", "b", "c"));
    EXPECT_EQ(queue.CurrentState(), QueueState::Running);
}

// The body runs inside Start, so its exception leaves through that call. FinishedWithException
// still satisfies a dependency, and the frames that follow run the next step.
TEST_F(StepQueueTest, AStepThatThrowsIsReportedAndItsDependantsRun) {
    ScriptedStep& broken = Add("broken");
    broken.body = [](StepMetadata&) { throw Exception("boom"); };
    Add("next", {broken});
    std::vector<std::string> events;
    queue.StepStateChanged.SubscribeUnowned(
        [&](const StepStateChangedEventArgs& change) { events.push_back(NameOf(change.StepState)); });

    EXPECT_THROW(Start(), Exception);
    RunFrames();
    EXPECT_THAT(ran, ElementsAre("next"));
    EXPECT_THAT(events, ElementsAre("Executing", "FinishedWithException", "Executing", "Finished"));
}

TEST_F(StepQueueTest, AWorkerStepRunsOffTheMainThreadAndItsFailureSurfacesOnIt) {
    // Starting from the main thread's id makes the last comparison fail as well if the body never
    // runs.
    std::thread::id thread = std::this_thread::get_id();
    ScriptedStep& worker = Add("worker");
    worker.onWorker = true;
    worker.body = [&](StepMetadata&) {
        thread = std::this_thread::get_id();
        throw Exception("far away");
    };
    Add("next", {worker});

    // Start has no exception to pass on here, as it does for a step on the main thread; the
    // failure is logged instead.
    ExpectError("far away");
    Workers::SetLockstep(false);
    Start();
    // The worker must be done before the frames run, so that the queue can notice the end of the
    // step and `thread` can be read without a race.
    Workers::WaitUntilIdle();
    RunFrames();
    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_THAT(ran, ElementsAre("next"));
}

TEST_F(StepQueueTest, TheFrameIsGivenBackOnceTheBudgetIsSpent) {
    // Moves the test clock two seconds on, which uses up the frame's budget without any real
    // waiting. The body records nothing, so `ran` stays empty until the next step runs.
    Add("slow").body = [&](StepMetadata&) { platform.clock.Advance(TimeSpan::FromSeconds(2)); };
    Add("next");
    Start();
    EXPECT_THAT(ran, IsEmpty());
    RunFrames();
    EXPECT_THAT(std::exchange(ran, {}), ElementsAre("next"));

    // Without the release both steps run inside Start, however long the first one takes.
    args.ShouldReleaseMainThreadBetweenSteps = false;
    Start();
    EXPECT_THAT(ran, ElementsAre("next"));
}

TEST_F(StepQueueTest, PausingWaitsForStepsInFlightAndARunThatEndsMeanwhileStaysFinished) {
    ScriptedStep& first = AddAsync("a");
    ScriptedStep& last = AddAsync("b");
    last.AssignedDependencies = {first};
    Start();
    queue.PauseExecution();
    EXPECT_EQ(queue.CurrentState(), QueueState::Pausing);
    // Completing a ends the wait and also meets b's dependency, but a paused queue must not start
    // b.
    first.completed = true;
    RunFrames();
    EXPECT_EQ(queue.CurrentState(), QueueState::Paused);
    EXPECT_THAT(ran, ElementsAre("a"));

    // Resuming puts b in flight before the second pause. When b completes no step is left to hold
    // back, so the run ends as Finished and not as Paused.
    queue.ResumeExecution();
    queue.PauseExecution();
    last.completed = true;
    RunFrames();
    EXPECT_EQ(queue.CurrentState(), QueueState::Finished);
}

// The first run completes a and leaves the other step in flight. The second start replaces that
// run and takes only a, so it can finish although the asynchronous step never completes.
TEST_F(StepQueueTest, ARunCanBeLimitedToWhatTheLastOneCompleted) {
    Add("a");
    AddAsync("unfinished");
    Start();
    args.RunOnlyStepsRanInLastStartExecution = true;
    Start();
    EXPECT_THAT(ran, ElementsAre("a", "unfinished", "a"));
    EXPECT_EQ(queue.CurrentState(), QueueState::Finished);
}

TEST_F(StepQueueTest, AStoppedQueueMakesWayOnceItsStepInFlightHasCompleted) {
    ScriptedStep& slow = AddAsync("slow");
    Add("never", {slow});
    ExecutionStepQueue& other = NewQueue();
    Add("other", {}, &other);
    auto& manager = SceneObject::Create("Manager").AddComponent<ExecutionStepQueueManager>();
    manager.EnqueueStartExecution<StartupStepRunner>(queue, args, true);
    manager.EnqueueStartExecution<StartupStepRunner>(other, args, true);

    // The first request is already running and no longer counts as queued. The other one therefore
    // has index 0, and 1 is out of range.
    ExpectError("1 out of range of queued Start executions.");
    manager.RemoveEnqueuedStartExecution(1);
    manager.StopRunningExecution();
    // The stopped queue still has a step in flight, so the manager holds back the next request
    // until that step completes. Its dependant never starts.
    RunFrames(2);
    EXPECT_TRUE(manager.WaitingForQueueToStop());

    slow.completed = true;
    RunFrames(2);
    EXPECT_THAT(ran, ElementsAre("slow", "other"));
    EXPECT_EQ(manager.RunningExecutionStepQueue(), nullptr);
}

TEST_F(StepQueueTest, AnInterruptedQueueStaysPausedWhileTheNextRequestRuns) {
    auto& manager = SceneObject::Create("Manager").AddComponent<ExecutionStepQueueManager>();
    ExpectError("No running queue to interrupt.");
    manager.InterruptRunningExecution();

    ScriptedStep& slow = AddAsync("slow");
    Add("after", {slow});
    ExecutionStepQueue& other = NewQueue();
    Add("other", {}, &other);
    manager.EnqueueStartExecution<StartupStepRunner>(queue, args, true);
    manager.EnqueueStartExecution<StartupStepRunner>(other, args, true);
    RunFrames(2);
    EXPECT_THAT(ran, ElementsAre("slow"));
    const std::vector<ExecutionStepQueueManagerAction> waiting = manager.QueuedActions();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].Queue.Get(), &other);

    // Interrupting does not wait as stopping does: the next request runs within this call, while
    // the slow step is still in flight.
    manager.InterruptRunningExecution();
    EXPECT_THAT(manager.QueuedActions(), IsEmpty());
    EXPECT_THAT(ran, ElementsAre("slow", "other"));
    // The interrupted queue settles as Paused once its step completes. The manager does not resume
    // it, so "after" never runs.
    slow.completed = true;
    RunFrames(2);
    EXPECT_EQ(queue.CurrentState(), QueueState::Paused);
    EXPECT_THAT(ran, ElementsAre("slow", "other"));
    EXPECT_EQ(manager.RunningExecutionStepQueue(), nullptr);
}

class LifeCycleTest : public StepQueueTest {
protected:
    // Member initialisers run before this body, so the manager exists by now. Startup is left to
    // each test, which can first add steps to any of the three queues.
    LifeCycleTest() {
        lifeCycle.StartupStepQueue = queue;
        lifeCycle.BackgroundStepQueue = NewQueue();
        lifeCycle.ForegroundStepQueue = NewQueue();
        Add("background", {}, lifeCycle.BackgroundStepQueue);
    }

    LifeCycleManager& lifeCycle = SceneObject::Create("LifeCycle").AddComponent<LifeCycleManager>();
};

TEST_F(LifeCycleTest, APauseDuringStartUpWaitsItsTurnAndAllRunsShareTheirMetadata) {
    ScriptedStep& startup = AddAsync("startup");
    startup.body = [](StepMetadata& metadata) { metadata["note"] = Value::Of("resume"); };
    // Records the note and not the step's name, so "resume" appears in `ran` only if the value
    // written by the start-up run reached this one.
    Add("resume", {}, lifeCycle.ForegroundStepQueue).body = [&](StepMetadata& metadata) {
        ran.push_back(metadata.At("note").ToString());
    };

    lifeCycle.Startup();
    // Both requests arrive while start-up is in flight. They wait and then run in the order in
    // which they came.
    engine->SetPaused(true);
    engine->SetPaused(false);
    RunFrames(2);
    EXPECT_TRUE(lifeCycle.IsExecutingStartupQueue());
    EXPECT_THAT(ran, IsEmpty());

    startup.completed = true;
    RunFrames(2);
    EXPECT_THAT(std::exchange(ran, {}), ElementsAre("background", "resume"));

    // The background step has to run inside this call, since no later frame would get to it.
    engine->SetPaused(true);
    EXPECT_THAT(ran, ElementsAre("background")) << "A paused game gets no frames.";
}

TEST_F(LifeCycleTest, ASecondManagerStaysOutOfItAndAPauseBeforeStartUpQuits) {
    ExpectError("More than one instance of LifeCycleManager exists.");
    SceneObject::Create("Second").AddComponent<LifeCycleManager>();
    EXPECT_EQ(LifeCycleManager::Instance(), &lifeCycle);

    // Startup was never called in this test, so there is no running game to put into the
    // background and the engine is asked to quit.
    ExpectError("Backgrounding called before Startup called.");
    engine->SetPaused(true);
    EXPECT_EQ(engine->PendingRequest(), Engine::Request::Quit);
}

TEST_F(LifeCycleTest, ASingletonThatMadeItselfGivesWayToOneThatIsHandedIn) {
    ExpectError("Auto initialization of singleton");
    // A Ref turns false once its object is destroyed, which a plain pointer could not show below.
    const Ref<LazySingleton> made = LazySingleton::Instance();
    EXPECT_TRUE(made->AutoInitialized());

    ExpectError("when instance created internally");
    auto& given = SceneObject::Create("Given").AddComponent<LazySingleton>();
    LazySingleton::SetInstance(&given);
    RunFrames();
    EXPECT_FALSE(made);
    EXPECT_EQ(LazySingleton::Instance(), &given);
}

// Each listener records its name and then throws. The steps that follow prove that the exception
// is logged and does not reach the run, and no frames are needed for any of it.
TEST_F(LifeCycleTest, BothNoticesComeBeforeTheirRunsAndAFailingListenerStopsNeither) {
    Add("startup");
    Add("resume", {}, lifeCycle.ForegroundStepQueue);
    lifeCycle.OnBackgrouding.SubscribeUnowned([this] {
        ran.push_back("backgrounding");
        throw InvalidOperationException("no reception");
    });
    lifeCycle.OnResuming.SubscribeUnowned([this] {
        ran.push_back("resuming");
        throw InvalidOperationException("no reception");
    });
    ExpectError("no reception");

    lifeCycle.Startup();
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_THAT(ran, ElementsAre("startup", "backgrounding", "background", "resuming", "resume"));
}

TEST_F(LifeCycleTest, EachRunIsReportedWhileItIsUnderWay) {
    Add("startup");
    ScriptedStep& resume = Add("resume", {}, lifeCycle.ForegroundStepQueue);
    resume.isAsync = true;
    // This run is over by the time SetPaused returns, so its flag can only be seen from inside a
    // step. The resume step is asynchronous so that its run can be watched from outside.
    Add("saving", {}, lifeCycle.BackgroundStepQueue).body = [this](StepMetadata&) {
        EXPECT_TRUE(lifeCycle.IsExecutingBackgroundingQueue());
        EXPECT_FALSE(lifeCycle.IsExecutingStartupQueue());
        ran.push_back("saving");
    };
    lifeCycle.Startup();
    EXPECT_FALSE(lifeCycle.IsExecutingStartupQueue()) << "It has run to its end.";

    engine->SetPaused(true);
    // Without this, a body that never ran would let its own expectations pass unnoticed.
    EXPECT_THAT(ran, testing::Contains("saving"));
    EXPECT_FALSE(lifeCycle.IsExecutingBackgroundingQueue());
    engine->SetPaused(false);
    RunFrames(2);
    EXPECT_TRUE(lifeCycle.IsExecutingResumeQueue());
    EXPECT_FALSE(lifeCycle.IsExecutingBackgroundingQueue());
    resume.completed = true;
    RunFrames(2);
    EXPECT_FALSE(lifeCycle.IsExecutingResumeQueue());
}

TEST_F(LifeCycleTest, ASingletonDestroysOnlyTheInstanceItMadeItself) {
    LazySingleton& made = *LazySingleton::CreateInstance();
    ExpectError("Calling CreateInstance for LazySingleton when instance already created.");
    EXPECT_EQ(LazySingleton::CreateInstance(), &made);
    // Held to show that the whole scene object goes, and not only the component.
    const Ref<SceneObject> object = made.Owner();
    LazySingleton::DestroyInstance();
    RunFrames();
    EXPECT_FALSE(object);
    EXPECT_FALSE(LazySingleton::DoesInstanceExist());

    LazySingleton::SetAllowLazyInitialization(true);
    EXPECT_TRUE(LazySingleton::Instance()->AutoInitialized()) << "Made on demand, and without an error.";
    LazySingleton::DestroyInstance();

    // An instance that was handed in belongs to whoever made it: DestroyInstance logs an error and
    // leaves it in place.
    auto& given = SceneObject::Create("Given").AddComponent<LazySingleton>();
    LazySingleton::SetInstance(&given);
    ExpectError("Shared instance not created with CreateInstance() method");
    LazySingleton::DestroyInstance();
    RunFrames();
    EXPECT_EQ(LazySingleton::Instance(), &given);
}

} // namespace
