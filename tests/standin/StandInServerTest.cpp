#include "varka/BackendTest.h"

#include "varka/clients/VarkaLeaderboardClient.h"

using namespace Varka;
using testing::HasSubstr;
using testing::Not;

namespace {

class StandInServerTest : public BackendTest {
protected:
    static Account LogInByEmail(const std::string& credential) {
        const Credentials email{credential, "cook@example.com", LoginTypeID("Email")};
        return Client().Login(With<LoginRequest>({true, {email}})).account.value();
    }

    static void Link(const std::string& credential) {
        Client().RequestLinkEmail(With<RequestLinkEmailRequest>({"Tarnia", credential, "cook@example.com"}));
    }

    Task<HttpResponse> PostEvent(std::string form) {
        return platform.http.SendAsync({"POST",
                                        server.Url() + "/events",
                                        {{"Content-Type", "application/x-www-form-urlencoded"}},
                                        std::move(form)});
    }

    const std::filesystem::path accountsFile = StandInServer::Folder() / "accounts.json";
};

TEST_F(StandInServerTest, AKnownLoginKeepsItsAccountAcrossRestartsAndAnUnknownOneNeedsLeaveToCreate) {
    const Account first = LogIn("one");
    EXPECT_EQ(first.isNew, true);
    EXPECT_NE(LogIn("two").uid, first.uid);
    EXPECT_EQ(Failure([] { Client().Login(LoginAs("three", false)); }).errorCode, "AccountNotFound");

    server.Stop();
    server.Start();
    EXPECT_EQ(LogIn("one").uid, first.uid);

    const StandInServer nextRun;
    VarkaConfigs.serviceURL = nextRun.Url();
    EXPECT_EQ(Client().CheckLoginType({}).loginID, "one");
    const Account again = LogIn("one");
    EXPECT_EQ(again.uid, first.uid);
    EXPECT_EQ(again.isNew, false);
}

TEST_F(StandInServerTest, ATokenServesOnlyItsOwnUserAndOnlyUntilLogOut) {
    const Account other = LogIn("other"), mine = LogIn("mine");
    const auto check = [] { Client().CheckLoginType({}); };

    VarkaConfigs.userId = other.uid;
    EXPECT_EQ(Failure(check).statusCode, 401);
    VarkaConfigs.userId = mine.uid;
    Client().Logout({});
    EXPECT_EQ(Failure(check).statusCode, 401);
}

TEST_F(StandInServerTest, AnEmailLoginNeedsItsCredentialAndNoSecretIsStoredInTheClear) {
    const auto change = [](const char* current) {
        Client().ChangePassword(With<ChangePasswordRequest>({current, "cook@example.com", "new-secret"}));
    };
    EXPECT_EQ(Failure([] { LogInByEmail("old-secret"); }).statusCode, 401);
    const Account account = LogIn("device-secret");
    Link("old-secret");
    EXPECT_EQ(Client().CheckLoginType({}).loginID, "cook@example.com");

    EXPECT_EQ(Failure([&] { change("wrong"); }).statusCode, 401);
    change("old-secret");
    EXPECT_EQ(Failure([] { LogInByEmail("old-secret"); }).statusCode, 401);
    EXPECT_EQ(LogInByEmail("new-secret").uid, account.uid);
    LogIn("thief");
    EXPECT_EQ(Failure([] { Link("theirs"); }).errorCode, "AlreadyLinked");

    const std::string stored = platform.files.ReadText(accountsFile);
    EXPECT_THAT(stored, Not(HasSubstr("-secret")));
    EXPECT_THAT(stored, Not(HasSubstr(*account.token)));
}

TEST_F(StandInServerTest, BadBodiesAndBadDisksGiveErrorsAndLoseNoAccount) {
    for (const char* body : {"", "[", "[]", R"({"credentials":[]})", R"({"credentials":[7]})",
                             R"({"credentials":[{"loginID":"a","loginTypeID":"Magic"}]})"})
        EXPECT_EQ(platform.http.Send({"POST", server.Url() + "/userid/login", {{"X-App", "a"}}, body}, {}).status, 400)
            << body;

    platform.files.FailWrites();
    EXPECT_EQ(Failure().statusCode, 500);
    platform.files.Heal();
    EXPECT_EQ(LogIn().isNew, true);

    platform.files.WriteText(accountsFile, "damaged");
    EXPECT_EQ(LogIn().isNew, true);
    EXPECT_EQ(platform.files.ReadText(accountsFile.string() + ".damaged"), "damaged");
}

TEST_F(StandInServerTest, LeaderboardsRankByScoreThenTiebreaker) {
    LogIn();
    server.backend.SetLeaderboard("top", {{"low", 1}, {"tied", 5, 1}, {"best", 5, 2}});
    const VarkaLeaderboardClient client;

    const auto range = client.GetEntriesByRankRange(With<GetEntriesByRankRangeRequest>({99, true, "top", 2})).entries;
    ASSERT_EQ(range.size(), 2u);
    EXPECT_EQ(range[0]->i, "tied");
    EXPECT_EQ(range[0]->t, 1);

    const auto byId =
        client.GetEntriesById(With<GetEntriesByIdRequest>({{"nobody", "low"}, false, true, "top"})).entries;
    ASSERT_EQ(byId.size(), 1u);
    EXPECT_EQ(byId[0]->r, 3);
    EXPECT_FALSE(byId[0]->t);
    EXPECT_THROW(client.GetEntriesById(With<GetEntriesByIdRequest>({})), VarkaLeaderboardException);
}

TEST_F(StandInServerTest, TheCollectorKeepsEveryRecordOfABurst) {
    std::vector<Task<HttpResponse>> sends;
    for (int i = 0; i < 20; ++i)
        sends.push_back(PostEvent("player_id=&events=%5B%7B%22a+b%22%3A" + std::to_string(i) + "%7D%5D"));
    for (const Task<HttpResponse>& send : sends)
        EXPECT_TRUE(send.Result().IsSuccess());
    EXPECT_EQ(PostEvent("not a form").Result().status, 400);

    EXPECT_THAT(server.collector.Records(), testing::SizeIs(20));
    EXPECT_THAT(server.collector.Records(),
                testing::Contains(CollectedRecord{{"player_id", ""}, {"events", R"([{"a b":7}])"}}));
}

TEST_F(StandInServerTest, TheCollectorDropsItsOldestRecordsWhenFull) {
    const std::string padding(StandInCollector::MaxFileBytes * 2 / 3, 'x');
    for (const char* number : {"1", "2", "3"})
        PostEvent("padding=" + padding + "&n=" + number).Wait();

    const std::vector<CollectedRecord> records = server.collector.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].at("n") + records[1].at("n"), "23");
}

} // namespace
