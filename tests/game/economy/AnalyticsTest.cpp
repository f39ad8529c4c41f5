#include "EconomyTest.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/analytics/AnalyticsEventServiceNew.h"
#include "game/economy/analytics/AnalyticsManager.h"
#include "game/economy/analytics/CollectorProtocol.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/foundation/startup/SessionManager.h"
#include "game/online/identity/UserIDService.h"
#include "support/TestPaths.h"

#include <fstream>

using testing::SizeIs;

namespace {

class AnalyticsTest : public EconomyTest {
protected:
    static AnalyticsEventService& Service() { return *AppInterface::AnalyticsEventService; }
    static int Waiting() { return AppInterface::AnalyticsManager->UnacknowledgedCount(); }

    /// Starts the game and lets its first records leave.
    void StartQuietly() {
        player.Start();
        // Until the opening records are acknowledged, they would mix with the ones a test sends
        // and spoil its counts.
        ASSERT_TRUE(player.RunUntil([] { return Waiting() == 0; }, 1));
    }

    /// The second client as a scene places it.
    static std::string SecondClient() {
        std::ifstream in(SourcePath("tests/content/Oddments/SecondAnalytics.json"));
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(AnalyticsTest, AnInstallIsAnnouncedOnceAndEverySessionEachTime) {
    StartQuietly();
    player.Restart();

    ASSERT_THAT(Collected("new_user_data"), SizeIs(1));
    EXPECT_EQ(WriteJson(Collected("new_user_data")[0]),
              R"({"dev_name":"Test Phone","dev_ver":"Test Phone","os_version":"Android OS 13",)"
              R"("hw_udid":"11111111-2222-4333-8444-555555555555"})");
    EXPECT_THAT(Collected("player_identifiers_data"), SizeIs(1));
    // The start and the restart each open a session, so there are two session records but only one
    // that announces the install.
    ASSERT_THAT(Collected("session_data"), SizeIs(2));
    EXPECT_EQ(Collected("session_data")[1]["session_id"], 2);
    EXPECT_THAT(Events("currency_balance"), SizeIs(2));
    ASSERT_THAT(Events("CrashReportTempUser"), SizeIs(1));
    EXPECT_THAT(Events("CrashReportTempUser")[0]["FirstLaunchTempUserHash"].get<std::string>(),
                testing::MatchesRegex("[0-9a-f]{40}"));
}

TEST_F(AnalyticsTest, ACustomRecordIsPostedAsAForm) {
    StartQuietly();
    // The version becomes one number with two digits for each later part, so 1.2.3 is sent as 1 *
    // 10000 + 2 * 100 + 3 = 10203.
    player.platform.device.facts.appVersion = "1.2.3";
    player.platform.clock.SetUtcNow(DateTime::FromUnixSeconds(1'800'000'000));

    // The caller's own "type" replaces the event name "ads" in the record, and a null value is
    // sent as null and not left out.
    Service().LogCustomEvent("ads", {{"a b", 0.1f}, {"type", "Flier"}, {"none", nullptr}, {"text", "é&="}});

    EXPECT_EQ(WriteJson(Collected("events").back()),
              R"([{"session_id":1,"event_type":"custom","ts":1800000000,"event_data":)"
              R"({"type":"Flier","session_id":1,"client_ver":10203,"a b":0.1,"none":null,"text":"é&="}}])");
    const ServedRequest request = Outside().server.Requests("/events").back();
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    // The body is percent-encoded, so the list of events starts with %5B%7B, which stands for an
    // opening square bracket and a brace.
    EXPECT_THAT(request.body, testing::StartsWith("game=tarnia&player_id=" + *AppInterface::UserIDService->UserID() +
                                                  "&os_name=android&events=%5B%7B"));
}

TEST_F(AnalyticsTest, ABadVersionStoresNothing) {
    StartQuietly();
    // Each version breaks the two-digit scheme differently: 100 needs three digits, x is no
    // number, and five parts of 99 give ten digits, more than a 32-bit integer can hold.
    for (const char* version : {"1.100", "1.x", "99.99.99.99.99"}) {
        player.platform.device.facts.appVersion = version;
        EXPECT_THROW(Service().LogSession(), ConfigurationException) << version;
    }
    // The exception has to come before the record is stored, or a broken one would be sent again
    // and again.
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(AnalyticsTest, RecordsWaitOutAnOutageAndARestart) {
    StartQuietly();
    player.platform.device.networkReachable = false;
    for (int i = 0; i < 20; ++i)
        Service().LogCustomEvent("offline");
    EXPECT_THAT(Events("offline"), SizeIs(0));

    // The device now reports a network but the server is down, so posts are tried and fail, which
    // the offline device did not show.
    ExpectError("Failed to send event, no response: ");
    player.platform.device.networkReachable = true;
    Outside().server.Stop();
    player.Restart();
    // The twenty records survived the restart, and those of the new session have joined them.
    EXPECT_GT(Waiting(), 20);

    Outside().server.Start();
    player.RunSeconds(Service().secondsBetweenEventResends + 1);
    // Exactly twenty means that none was lost and none arrived twice.
    EXPECT_THAT(Events("offline"), SizeIs(20));
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(AnalyticsTest, ARefusedRecordIsPostedAgainAndAnUnreadableOneIsDropped) {
    StartQuietly();
    Service().secondsBetweenEventResends = 1;
    ExpectError("Failed to send event, with response: busy");
    Outside().server.Script("/events", Faults::Answer({500, {}, "busy"}));
    Service().LogCustomEvent("refused");
    EXPECT_THAT(Events("refused"), SizeIs(0));

    AllowError("An analytics record is not a map of texts.");
    const auto damaged = std::make_shared<AnalyticsEvent>();
    // The value is a list where a text is needed, so the record can never be posted. It has to be
    // dropped, or the number waiting would not reach 0.
    damaged->json = R"({"game": [1]})";
    AppInterface::AnalyticsManager->AddUnacknowledgedEvent(damaged);

    player.RunSeconds(1);
    EXPECT_THAT(Events("refused"), SizeIs(1));
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(AnalyticsTest, TheSecondClientPostsEachRecordOnce) {
    StartQuietly();
    // With the flag cleared, the second client takes the user for a new one and announces them
    // again.
    AppInterface::SessionManager->SetHasLoggedUser(false);
    auto& client = Spawn<AnalyticsEventServiceNew>(SecondClient());
    // Only one client may live, so the second copy destroys itself, and the reference to it then
    // reads as empty.
    const Ref<SceneObject> second = Spawn(SecondClient());
    client.LogCustomEvent("simple", {{"level", 3}});
    player.RunSeconds(0.2f);

    EXPECT_FALSE(second);
    EXPECT_EQ(WriteJson(Collected("new_user_data").back()),
              R"({"country":"US","dev_name":"test-phone","dev_ver":"Test Phone","os_version":"ios"})");
    ASSERT_THAT(Events("simple"), SizeIs(1));
    // This client adds only the type to the caller's values, without the session and version that
    // the first one includes.
    EXPECT_EQ(WriteJson(Events("simple")[0]), R"({"type":"simple","level":3})");

    // Nothing in the game sends its session record; a test has to.
    player.platform.device.facts.appVersion = "1.2.3";
    const Task<> session = client.LogSessionAsync();
    player.RunSeconds(0.2f);
    const SessionManager& sessions = *AppInterface::SessionManager;
    EXPECT_EQ(WriteJson(Collected("session_data").back()),
              R"({"session_id":)" + std::to_string(sessions.SessionNumber()) + R"(,"start":)" +
                  std::to_string(CollectorProtocol::Timestamp(sessions.SessionStartTime())) +
                  R"(,"dc_version":"1.2.3"})");

    ExpectError("Error while sending custom event of type 'lost'.");
    ExpectError("Error while logging end of session.");
    Outside().server.Script("/events", Faults::Status(500));
    client.LogCustomEvent("lost");
    player.RunSeconds(0.2f);
    // The fault is scripted again because the first one was used up by the custom event.
    Outside().server.Script("/events", Faults::Status(500));
    const Task<> refused = client.LogSessionAsync();
    player.RunSeconds(0.2f);
    EXPECT_THAT(Events("lost"), SizeIs(0));

    ExpectError("Failed to send custom event of type 'moved'. Response code: 302 (Found)");
    // A redirect counts as a failure as well, and it is reported with its code and reason.
    Outside().server.Script("/events", Faults::Status(302));
    client.LogCustomEvent("moved");
    player.RunSeconds(0.2f);
}

TEST_F(AnalyticsTest, TheSecondClientLogsAFailedCountryLookupAndAnnouncesNoMore) {
    StartQuietly();
    const size_t announced = Collected("new_user_data").size();
    AppInterface::SessionManager->SetHasLoggedUser(false);
    // The lookup answers with status 200, but its body is not in the form the client can read, so
    // success has to depend on the content too.
    Outside().server.Script(StandInServer::CountryLookupPath, Faults::Answer({200, {}, R"({"country":"US"})"}));
    ExpectError("Could not query country.");
    Spawn<AnalyticsEventServiceNew>(SecondClient()).LogCustomEvent("after");
    player.RunSeconds(0.2f);

    // The user is marked as logged even though the lookup failed, and no announcement is sent.
    // Later events must still go out.
    EXPECT_TRUE(AppInterface::SessionManager->HasLoggedUser());
    EXPECT_THAT(Collected("new_user_data"), SizeIs(announced));
    EXPECT_THAT(Events("after"), SizeIs(1));
}

TEST(CustomEvents, QuestIdsHashAlternateCodeUnits) {
    EXPECT_EQ(CustomEvents::QuestId(""), 371857150);
    // The é and the egg take two and four bytes in UTF-8 but one and two units in UTF-16, so the
    // expected number tells the two ways of walking the text apart. It is negative because the
    // hash is a signed number.
    EXPECT_EQ(CustomEvents::QuestId("Quest_é🥚!"), -944060155);
}

} // namespace
