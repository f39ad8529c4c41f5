#include "app/StandIns.h"
#include "engine/ui/UiProbe.h"
#include "game/economy/reporting/CrashReporterStep.h"
#include "game/foundation/AppInterface.h"
#include "game/online/identity/UserIDService.h"
#include "game/online/identity/UserIDServiceExtensions.h"
#include "support/game/GameTest.h"

using UiProbe::ShowsText;

namespace {

class LogInAtStartUpTest : public GameTest {
protected:
    // Throws when there is no user id yet, so call it only after a login has succeeded.
    static std::string UserId() { return AppInterface::UserIDService->UserID().value(); }

    // Call this while the prompt is showing and the server can answer again. A failed ASSERT_TRUE
    // leaves only this helper, and the calling test carries on.
    void RetryUntilOnBoard() {
        player.Tap("Retry");
        ASSERT_TRUE(player.RunUntil([] { return Player::IsOnBoard(); }, 30));
        EXPECT_FALSE(ShowsText("Unable to setup account"));
    }

    StandInServer& server = player.game.GetStandIns().server;
};

TEST_F(LogInAtStartUpTest, AFirstLaunchWaitsAtTheRetryPromptAndLaterOnesNeedNoBackend) {
    ExpectError("LoginRequestAsync [Error: HttpRequestException");
    server.Stop();
    player.Start();
    // Back must not dismiss the prompt: the tap on Retry that follows still needs it.
    player.Send(KeyEvent{Key::Back});
    player.Tap("Retry");
    player.RunSeconds(1);
    EXPECT_TRUE(ShowsText("Unable to setup account"));
    // No account exists yet, so there is no user id to quote and the support line is left out.
    EXPECT_FALSE(ShowsText("If you continue to have issues"));
    EXPECT_FALSE(Player::IsOnBoard());

    server.Start();
    RetryUntilOnBoard();
    const std::string userId = UserId();

    server.Script("/userid", Faults::Status(500), StandInServer::UntilHealed);
    player.Restart();
    EXPECT_TRUE(Player::IsOnBoard());
    EXPECT_EQ(UserId(), userId);
    // The single request is the retry that succeeded. The restart took up the stored session and
    // sent nothing, which is why the lasting fault did no harm.
    EXPECT_EQ(server.Requests("/userid").size(), 1u);
}

TEST_F(LogInAtStartUpTest, APassingOutageShowsNoPromptAndTheTemporaryUserIsLinkedToTheRealOne) {
    // Two failures are absorbed by repeated attempts within the start, so the player never sees
    // them.
    server.Script("/userid", Faults::Status(503), 2);
    player.Start();
    EXPECT_TRUE(Player::IsOnBoard());
    EXPECT_TRUE(CrashReporterStep::FirstLaunchTempUserHash.empty());

    player.RunSeconds(1);
    // Both matchers must hold for the same record: the event that names the temporary user has to
    // be filed under the real one.
    const auto linksTheUser =
        testing::AllOf(testing::Contains(testing::Pair("player_id", UserId())),
                       testing::Contains(testing::Pair("events", testing::HasSubstr("CrashReportTempUser"))));
    EXPECT_THAT(server.collector.Records(), testing::Contains(linksTheUser).Times(1));
}

TEST_F(LogInAtStartUpTest, AfterALogOutAFailedLoginNamesTheUserAndARetryRestoresThem) {
    player.Start();
    // Taken before the log-out, as the text and the restored session are both compared with it.
    const std::string userId = UserId();
    UserIDServiceExtensions::Logout(*AppInterface::UserIDService);
    EXPECT_TRUE(player.RunUntil([] { return ShowsText("Success"); }, 1));

    ExpectError("LoginRequestAsync");
    server.Script("/userid", Faults::Error("Unavailable"));
    player.Restart();
    EXPECT_TRUE(ShowsText(
        "an account. If you continue to have issues contact support@tarnia.example with your user id " + userId + "."));
    RetryUntilOnBoard();
    EXPECT_EQ(UserId(), userId);
}

TEST_F(LogInAtStartUpTest, ATesterWhoDeletesTheIdentityComesBackAsSomeoneElseWithTheSameBoard) {
    // Has to be in place before the start, which reads the configuration.
    AddContent("Config/Production", R"({"$type": "GameConfig", "_isQABuild": true, "VarkaAppId": "qa"})");
    player.Start();
    const std::string userId = UserId();
    // Moves a piece from 13 18 to 12 17 as a mark by which the same board is recognized after the
    // identity changes.
    Drive("drag 13 18 12 17\nwait until cell 12 17 \"Sheaf\"\nwait 2");

    UserIDServiceExtensions::TarniaDeleteLocalIdentifiers(*AppInterface::UserIDService);
    AllowError("Calling UserID before");
    player.RunFrames();
    // Deleting the identity ends the running game, so the test starts it again itself.
    EXPECT_FALSE(player.game.IsRunning());

    player.Start();
    const std::string newUserId = UserId();
    EXPECT_NE(newUserId, userId);
    EXPECT_EQ(AppInterface::UserIDService->LoginType(), LoginType::HashRandom);
    Drive("expect cell 12 17 \"Sheaf\"");
    player.RunSeconds(1);
    EXPECT_THAT(server.collector.Records(),
                testing::Contains(testing::Contains(testing::Pair("player_id", newUserId))));
}

} // namespace
