/*
 * Measures which failures are retried, how long the client waits and what a retry costs. A test
 * scripts a fault on the loopback server, runs a log-in and then reads three counters: the
 * requests that the server saw, the time that passed on the test clock and the capacity left in
 * the shared retry budget. Waits move that clock instead of taking real time, so the delays can be
 * compared exactly.
 */
#include "varka/BackendTest.h"

#include "varka/retry/CorrectClockSkew.h"
#include "varka/retry/RetryPolicy.h"

#include <thread>

using namespace Varka;

namespace {

class RetryTest : public BackendTest {
protected:
    void Always(Fault fault) {
        // Healing first drops the previous standing fault, which would otherwise still answer in
        // place of the new one.
        server.Heal();
        server.Script("/", std::move(fault), LoopbackServer::UntilHealed);
    }

    /// How many attempts a failing log-in makes.
    size_t Attempts(const VarkaUserIDConfig& config = Config()) {
        // Taking the difference keeps the requests of earlier calls in the same test out of the
        // count.
        const size_t before = server.Requests().size();
        EXPECT_THROW(VarkaUserIDClient(config).Login(LoginAs("a")), VarkaServiceException);
        return server.Requests().size() - before;
    }

    // A newly made policy sees what other clients have spent, so the budget is shared and does not
    // belong to one policy object.
    static int Budget() { return StandardRetryPolicy(Config()).Capacity()->availableCapacity; }
    double MillisecondsWaited() const { return platform.clock.Monotonic().TotalMilliseconds(); }
};

TEST_F(RetryTest, OnlyFailuresThatMayPassAreRetriedEachAtItsCost) {
    // Three attempts are two retries. At 5 each they cost 10, and at 10 each, the price after a
    // request timeout, 20. The misdirected request gets a single retry, and failures that are
    // final at once cost nothing.
    const struct {
        const char* name;
        Fault fault;
        size_t attempts;
        int cost;
    } cases[] = {
        {"500", Faults::Status(500), 3, 10},
        {"502", Faults::Status(502), 3, 10},
        {"503", Faults::Status(503), 3, 10},
        {"504", Faults::Status(504), 3, 10},
        {"throttled", Faults::Error("throttling"), 3, 10},
        {"throttled 503", Faults::Error("SlowDown", 503), 3, 10},
        {"timed out", Faults::Error("RequestTimeout"), 3, 20},
        {"unreadable", Faults::Malformed(), 3, 10},
        {"misdirected", Faults::Status(421), 2, 5},
        {"refused", Faults::Error("Nonsense"), 1, 0},
        {"bare 429", Faults::Status(429), 1, 0},
        {"clock two minutes off", Faults::Expired(TimeSpan::FromMinutes(2)), 1, 0},
    };
    for (const auto& [name, fault, attempts, cost] : cases) {
        Always(fault);
        const int before = Budget();
        EXPECT_EQ(Attempts(), attempts) << name;
        EXPECT_EQ(before - Budget(), cost) << name;
    }
}

TEST_F(RetryTest, WaitsGrowAsTheModeSays) {
    Always(Faults::Status(503));
    Attempts();
    // Two retries, the second wait being twice the first.
    EXPECT_EQ(MillisecondsWaited(), 500 + 1000);

    EXPECT_EQ(Attempts(Config(RequestRetryMode::Legacy)), 5u);
    // Legacy mode makes four retries and each wait is four times the one before: 400, 1600, 6400
    // and 25600. The 1500 of the first log-in is taken off.
    EXPECT_EQ(MillisecondsWaited() - 1500, 400 + 1600 + 6400 + 25'600);
    // Growth this late in the series would be enormous, so both policies cap the wait, at 30 and
    // at 20 seconds.
    EXPECT_EQ(DefaultRetryPolicy(Config()).CalculateRetryDelay(40), 30'000);
    EXPECT_EQ(StandardRetryPolicy(Config()).CalculateRetryDelay(40), 20'000);
}

TEST_F(RetryTest, SuccessRefillsTheBudgetAndAnEmptyOneMakesFailuresFinal) {
    LogIn();
    EXPECT_EQ(Budget(), 500);
    server.Script("/", Faults::Status(503), 2);
    LogIn();
    // Two retries take 10 from 500, and the success gives back the 5 of the last one, leaving 495.
    // A success without a retry, as below, returns 1.
    EXPECT_EQ(Budget(), 495);
    LogIn();
    EXPECT_EQ(Budget(), 496);

    Always(Faults::Error("RequestTimeout"));
    VarkaUserIDConfig persistent = Config();
    persistent.SetMaxErrorRetry(1000);
    // At 10 for each retry, 496 pays for 49 of them, which makes 50 attempts with the first. The 6
    // left over cannot pay for another, so the next call is final at once.
    EXPECT_EQ(Attempts(persistent), 50u);
    EXPECT_EQ(Attempts(), 1u);
}

TEST_F(RetryTest, AWrongClockIsCorrectedAndTheRetryIsFree) {
    const TimeSpan ahead = TimeSpan::FromMinutes(10);
    Always(Faults::Expired(ahead));

    // The second answer agrees with the corrected clock, so it is final.
    EXPECT_EQ(Attempts(), 2u);
    EXPECT_EQ(Budget(), 500);
    EXPECT_EQ(Config().ClockOffset(), ahead);
    EXPECT_EQ(CorrectClockSkew::ClockOffset(), ahead);
    EXPECT_EQ(Config().CorrectedUtcNow(), platform.clock.UtcNow() + ahead);

    // A correction set globally takes the place of the measured one, and the clock error is then
    // no longer retried.
    CorrectClockSkew::SetGlobalClockCorrection(TimeSpan::FromMinutes(-1));
    EXPECT_EQ(Attempts(), 1u);
}

TEST_F(RetryTest, TransportFailuresAreRetriedAndKeepTheirKind) {
    Always(Faults::Stall());
    VarkaUserIDConfig impatient = Config();
    impatient.SetTimeout(TimeSpan::FromMilliseconds(20));
    const auto logIn = [&] { VarkaUserIDClient(impatient).Login(LoginAs("a")); };
    EXPECT_EQ(Failure<HttpRequestException>(logIn).Kind(), HttpFailure::Timeout);
    // A timeout noticed by the client costs 5 for each of the two retries, not the 10 charged when
    // the server reports one. The refused connections below cost the same again.
    EXPECT_EQ(Budget(), 490);

    server.Stop();
    EXPECT_EQ(Failure<HttpRequestException>().Kind(), HttpFailure::Connect);
    EXPECT_EQ(Budget(), 480);
}

TEST_F(RetryTest, QuittingEndsAStalledCallWithoutARetry) {
    Always(Faults::Stall());
    VarkaUserIDConfig patient = Config();
    patient.SetTimeout(ClientConfig::InfiniteTimeout);
    // The client is a temporary and is gone after this line, so the running call must not depend
    // on it.
    const Task<LoginResponse> call = VarkaUserIDClient(patient).LoginAsync(LoginAs("a"));
    // Cancelling before the request has arrived would test a call that is still waiting to start,
    // not one stalled on the server.
    while (server.Requests().empty())
        std::this_thread::yield();

    Workers::CancelAndJoin();
    EXPECT_TRUE(call.IsCanceled());
    EXPECT_EQ(Budget(), 500);
}

TEST_F(RetryTest, TheAdaptiveModeSlowsDownOnceThrottled) {
    // With the random share fixed at zero, the waiting times do not vary from run to run.
    VarkaConfigs.jitter = [] { return 0.0; };
    VarkaUserIDConfig config = Config(RequestRetryMode::Adaptive);
    const VarkaUserIDClient client(config);
    client.Login(LoginAs("a"));
    EXPECT_EQ(MillisecondsWaited(), 0);

    server.Script("/", Faults::Error("Throttling"), 2);
    client.Login(LoginAs("a"));
    EXPECT_GE(MillisecondsWaited(), 2000);

    // Where the rate limit would make the client wait, this makes it throw instead. The exception
    // is a client one, unlike the server's throttling error.
    config.fastFailRequests = true;
    Always(Faults::Error("Throttling"));
    EXPECT_THAT(Failure<VarkaClientException>([&] { VarkaUserIDClient(config).Login(LoginAs("a")); }).Message(),
                testing::HasSubstr("configured to fail fast"));
}

} // namespace
