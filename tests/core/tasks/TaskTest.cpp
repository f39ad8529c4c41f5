/*
 * Checks tasks across threads: workers run the jobs, and coroutines waiting for an unfinished task
 * continue on the main thread when MainThread::Pump is called. Doubled is the coroutine used
 * throughout, nested where a chain is needed. Lockstep mode makes queued work run only when it is
 * waited for, which gives some tests a fixed order. The fixture restores the shared state of
 * Workers and MainThread after each test.
 */
#include "core/tasks/Workers.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

constexpr int Forever = INT32_MAX;

class TaskTest : public testing::Test {
protected:
    // Workers are joined first, so none is left to post anything once the main thread's calls are
    // abandoned.
    ~TaskTest() override {
        Workers::CancelAndJoin();
        Workers::SetLockstep(false);
        MainThread::AbandonAll();
    }
};

// `held` is not used in the body. It lives in the coroutine frame, so its use count shows whether
// the frame was freed.
Task<int> Doubled(Task<int> task, [[maybe_unused]] std::shared_ptr<int> held = nullptr) {
    const int value = co_await task;
    co_return value * 2;
}

TEST_F(TaskTest, AFinishedTaskContinuesInlineAndAnUnfinishedOneFromThePump) {
    EXPECT_TRUE(Doubled(Task<int>::FromResult(2)).IsDone());

    const TaskSource<int> source;
    const Task<int> chained = Doubled(Doubled(source.GetTask()));
    std::thread([&] { source.SetResult(3); }).join();
    // The second result is ignored: the chain gives 3 * 2 * 2 = 12, not 400.
    source.SetResult(100);
    EXPECT_FALSE(chained.IsDone());

    MainThread::Pump();
    ASSERT_TRUE(chained.IsDone());
    EXPECT_EQ(chained.Result(), 12);
}

TEST_F(TaskTest, AWorkersExceptionReachesWhoeverAwaitsAndIsLoggedIfNobodyLooks) {
    Workers::SetLockstep(true);
    const Task<int> seen = Doubled(Workers::Run([](const CancellationToken&) -> int { throw IOException("seen"); }));
    // The returned task is dropped at once, so nobody can see its exception and it has to be
    // logged.
    Doubled(Workers::Run([](const CancellationToken&) -> int { throw IOException("forgotten"); }));

    ExpectError("forgotten");
    Workers::WaitUntilIdle();
    MainThread::Pump();
    EXPECT_THROW(seen.Result(), IOException);
}

TEST_F(TaskTest, AbandoningFreesSuspendedCoroutinesWithoutResumingThem) {
    const auto held = std::make_shared<int>();
    const TaskSource<int> never, posted;
    const Task<int> waiting = Doubled(Doubled(never.GetTask(), held), held);
    const Task<int> aboutToResume = Doubled(posted.GetTask(), held);
    // Queues the resumption without running it, so abandoning must cover both a waiting coroutine
    // and one about to continue.
    posted.SetResult(1);

    MainThread::AbandonAll();
    never.SetResult(1);
    MainThread::Pump();

    // Three frames held copies; only the local pointer remains.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(aboutToResume.IsCanceled());
}

TEST_F(TaskTest, CancellingOrQuittingWakesAWorkerAndLaterWorkRunsAsUsual) {
    const auto wait = [](const CancellationToken& token) { return token.WaitFor(Forever); };
    CancellationSource source;
    // The linked token outlives the temporary source that made it.
    const Task<bool> cancelled = Workers::Run(wait, CancellationSource::Linked({source.Token()}).Token());
    const Task<bool> quit = Workers::Run(wait);

    source.Cancel();
    EXPECT_TRUE(cancelled.Result());
    // Its token is not linked to `source`, so only CancelAndJoin wakes it.
    EXPECT_FALSE(quit.IsDone());
    Workers::CancelAndJoin();
    EXPECT_TRUE(quit.IsDone());

    // The earlier cancellation must not carry over to new work.
    EXPECT_FALSE(Workers::Run([](const CancellationToken& token) { return token.IsCancellationRequested(); }).Result());
}

TEST_F(TaskTest, InLockstepWorkRunsInOrderOnlyWhenWaitedFor) {
    Workers::SetLockstep(true);
    std::vector<int> order;
    Workers::Run([&](const CancellationToken&) { order.push_back(1); });
    const Task<> last = Workers::Run([&](const CancellationToken&) { order.push_back(2); });
    EXPECT_THAT(order, testing::IsEmpty());

    // Waiting for the last job also runs the one queued before it.
    last.Wait();
    EXPECT_THAT(order, testing::ElementsAre(1, 2));
}

TEST_F(TaskTest, APostedCallThatThrowsEndsOnlyItself) {
    bool ran = false;
    MainThread::Post([] { throw IOException("broken call"); });
    MainThread::Post([&] { ran = true; });

    ExpectError("broken call");
    MainThread::Pump();
    EXPECT_TRUE(ran);
}

} // namespace
