/*
 * Checks when a refreshing provider reuses its cached credentials, when it generates new ones and
 * which results it refuses. The generator numbers its keys by success, so an expected "key2" means
 * that two generations have succeeded. Time moves through the platform's test clock, and the
 * generator dates its expiry from the SDK's corrected time, so a test passes hours without
 * waiting. The last two tests turn to the session and environment providers, which have no
 * generator here and are judged by the values they accept or read.
 */
#include "varka/credentials/CredentialsTest.h"

#include "varka/VarkaExceptions.h"
#include "varka/credentials/RefreshingVarkaCredentials.h"
#include "varka/credentials/SimpleCredentials.h"
#include "varka/util/VarkaSDKUtils.h"

#include <thread>

using namespace Varka;

namespace {

/// Makes credentials that expire `lifetime` after they are made, numbered by generation.
class CountingCredentials : public RefreshingVarkaCredentials {
public:
    // The margin goes through the base's setter, so it is checked there: the tests expect a
    // negative one to be thrown back.
    explicit CountingCredentials(TimeSpan lifetime, TimeSpan margin = TimeSpan::Zero) : lifetime(lifetime) {
        SetPreemptExpiryTime(margin);
    }

    // Counts successful generations only. It is atomic because the generator may run on a caller's
    // thread while the flag and count belong to the test.
    std::atomic<int> generations = 0;
    // May be negative, which yields credentials that have already expired when they are made.
    TimeSpan lifetime;
    std::atomic<bool> fail = false;
    /// Real time that each generation takes, so that callers meet inside it.
    std::chrono::milliseconds busy{0};

protected:
    CredentialsRefreshState GenerateNewCredentials() override {
        // The sleep comes before the count changes, so callers that start together arrive while
        // the first generation is still under way.
        std::this_thread::sleep_for(busy);
        if (fail)
            throw IOException("The source is gone.");
        // Counted after the failure check, so a failed generation uses up no number: in the first
        // test key3 follows key2 although a refresh failed between them.
        const int number = ++generations;
        return {ImmutableCredentials("key" + std::to_string(number), "secret"),
                VarkaSDKUtils::CorrectedUtcNow() + lifetime};
    }
};

/// Answers with no credentials at all.
class EmptyCredentials : public RefreshingVarkaCredentials {
protected:
    // A default state holds no credentials, which the base must report as a failure instead of
    // caching it.
    CredentialsRefreshState GenerateNewCredentials() override { return {}; }
};

using RefreshingCredentialsTest = CredentialsTest;

// The first key is made at 12:00 and expires at 13:00, so with a margin of 5 minutes it is due for
// replacement from 12:55. At 12:54 the cache still answers key1, and at 12:56 it gives way to
// key2.
TEST_F(RefreshingCredentialsTest, KeepsCredentialsUntilTheirExpiryLessTheMarginAndKeepsThemWhenARefreshFails) {
    CountingCredentials provider(TimeSpan::FromHours(1), TimeSpan::FromMinutes(5));

    EXPECT_EQ(provider.GetCredentials()->AccessKey(), "key1");
    platform.clock.Advance(TimeSpan::FromMinutes(54));
    EXPECT_EQ(provider.GetCredentials()->AccessKey(), "key1");
    platform.clock.Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(provider.GetCredentials()->AccessKey(), "key2");
    EXPECT_TRUE(log.Contains("Determined refreshing credentials should update."));

    // key2 was made at 12:56 and expires at 13:56, which is exactly the time now. The generator's
    // exception reaches the caller unchanged, and the next call simply tries again.
    platform.clock.Advance(TimeSpan::FromHours(1));
    provider.fail = true;
    EXPECT_EQ(FailureOf([&] { provider.GetCredentials(); }), "IOException: The source is gone.");
    provider.fail = false;
    EXPECT_EQ(provider.GetCredentials()->AccessKey(), "key3");

    // Clearing drops key3 although it has nearly an hour left. The asynchronous call then reads
    // the same cache as the blocking one, so both see key4.
    provider.ClearCredentials();
    EXPECT_EQ(provider.GetCredentials()->AccessKey(), "key4");
    EXPECT_EQ(provider.GetCredentialsAsync().Result()->AccessKey(), "key4");
}

TEST_F(RefreshingCredentialsTest, AcceptsOnlyCredentialsThatHaveNotExpired) {
    // A lifetime of 3 minutes lies wholly inside a margin of 5. The credentials are still handed
    // out, with a warning in the log, but they are due at once, so the second call generates key2
    // without the clock having moved.
    CountingCredentials tooShort(TimeSpan::FromMinutes(3), TimeSpan::FromMinutes(5));
    EXPECT_EQ(tooShort.GetCredentials()->AccessKey(), "key1");
    EXPECT_TRUE(log.Contains("The preempt expiry time is set too high"));
    EXPECT_EQ(tooShort.GetCredentials()->AccessKey(), "key2");

    // Here the expiry is a minute in the past, so the result is refused outright, unlike the
    // merely short one above.
    CountingCredentials expired(TimeSpan::FromMinutes(-1));
    EXPECT_THAT(FailureOf<VarkaClientException>([&] { expired.GetCredentials(); }),
                testing::HasSubstr("The retrieved credentials have already expired: Now = 2024-05-01T12:00:00"));
    EmptyCredentials empty;
    EXPECT_EQ(FailureOf([&] { empty.GetCredentials(); }),
              "VarkaClientException: Unable to generate temporary credentials");

    EXPECT_THROW(expired.SetPreemptExpiryTime(TimeSpan::FromTicks(-1)), ArgumentOutOfRangeException);
    expired.SetPreemptExpiryTime(TimeSpan::Zero);
    EXPECT_EQ(expired.PreemptExpiryTime(), TimeSpan::Zero);

    // Disposal comes last because the provider refuses to give credentials afterwards.
    expired.Dispose();
    EXPECT_THROW(expired.GetCredentials(), ObjectDisposedException);
}

TEST_F(RefreshingCredentialsTest, CallersThatMeetOnAnEmptyCacheShareOneGeneration) {
    CountingCredentials provider(TimeSpan::FromHours(1));
    provider.busy = std::chrono::milliseconds(50);

    std::vector<std::string> keys(8);
    std::vector<std::thread> callers;
    // The vector of keys has its full size beforehand and each thread writes only its own element,
    // so the writes need no lock. The index is captured by value because the loop changes it while
    // threads run. Odd callers use the asynchronous form and even ones the blocking form, so both
    // must share one generation.
    for (size_t i = 0; i < keys.size(); ++i) {
        callers.emplace_back([&, i] {
            keys[i] = (i % 2 ? provider.GetCredentialsAsync().Result() : provider.GetCredentials())->AccessKey();
        });
    }
    // Joining before the checks makes the threads' writes visible here and keeps the captured
    // locals alive until no thread uses them.
    for (std::thread& caller : callers)
        caller.join();

    EXPECT_EQ(provider.generations, 1);
    EXPECT_THAT(keys, testing::Each(std::string("key1")));
}

TEST_F(RefreshingCredentialsTest, TheAsynchronousFormsWaitForTheBlockingOnesAndTheBaseMakesNothing) {
    // The using declaration makes the base's ShouldUpdate public, so the test can ask about the
    // cache without triggering a refresh.
    struct Watched : CountingCredentials {
        using CountingCredentials::CountingCredentials;
        using RefreshingVarkaCredentials::ShouldUpdate;
    } provider(TimeSpan::FromHours(1));
    EXPECT_TRUE(provider.ShouldUpdate());
    // Only the blocking generator is overridden, so this answer shows that the asynchronous form
    // falls back on it.
    EXPECT_EQ(provider.GetCredentialsAsync().Result()->AccessKey(), "key1");
    EXPECT_FALSE(provider.ShouldUpdate());
    platform.clock.Advance(TimeSpan::FromHours(2));
    EXPECT_TRUE(provider.ShouldUpdate());

    // Overrides no generator, so both forms must end in the base's exception; the asynchronous one
    // delivers it through Result.
    struct Unfinished : RefreshingVarkaCredentials {
    } unfinished;
    EXPECT_THROW(unfinished.GetCredentials(), NotImplementedException);
    EXPECT_THROW(unfinished.GetCredentialsAsync().Result(), NotImplementedException);

    BasicVarkaCredentials basic("a", "s");
    EXPECT_EQ(basic.GetCredentialsAsync().Result(), ImmutableCredentials("a", "s"));
}

TEST_F(RefreshingCredentialsTest, SessionCredentialsNeedAllThreeValues) {
    EXPECT_EQ(SessionVarkaCredentials("a", "s", "t").GetCredentials(), ImmutableCredentials("a", "s", "t"));
    EXPECT_EQ(FailureOf([] { SessionVarkaCredentials("a", "s", ""); }), "ArgumentNullException: token");
    // With all three values empty the error names the access key, which fixes the order of the
    // checks.
    EXPECT_EQ(FailureOf([] { SessionVarkaCredentials("", "", ""); }), "ArgumentNullException: varkaAccessKeyId");
    EXPECT_TRUE(SessionVarkaCredentials("a", "s", "t") == SessionVarkaCredentials("a", "s", "t"));
}

TEST_F(RefreshingCredentialsTest, EnvironmentCredentialsAreReadOnEveryCall) {
    std::map<std::string, std::string>& variables = platform.environment.variables;
    variables["Varka_ACCESS_KEY_ID"] = "key";
    EXPECT_EQ(FailureOf([] { EnvironmentVariablesVarkaCredentials(); }),
              "InvalidOperationException: The environment variables "
              "Varka_ACCESS_KEY_ID/Varka_SECRET_ACCESS_KEY/Varka_SESSION_TOKEN were not set with Varka credentials.");

    variables["Varka_SECRET_KEY"] = "legacy";
    // The constructor already needs a complete pair, as the failure above shows, so the legacy
    // secret has to be set before this line.
    EnvironmentVariablesVarkaCredentials provider;
    EXPECT_EQ(provider.GetCredentials(), ImmutableCredentials("key", "legacy"));
    EXPECT_TRUE(log.Contains("legacy and non-standard environment variable 'Varka_SECRET_KEY'"));

    // The legacy variable is still set, so the answer "secret" shows that the standard name wins
    // over it. The same provider object sees the change, and also the removal below, because it
    // keeps no copy.
    variables["Varka_SECRET_ACCESS_KEY"] = "secret";
    variables["Varka_SESSION_TOKEN"] = "token";
    EXPECT_EQ(provider.GetCredentials(), ImmutableCredentials("key", "secret", "token"));
    variables.erase("Varka_ACCESS_KEY_ID");
    EXPECT_THROW(provider.GetCredentials(), InvalidOperationException);
}

} // namespace
