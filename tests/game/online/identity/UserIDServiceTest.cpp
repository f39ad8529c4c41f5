/*
 * Tests the user id service without any game around it: login, log-out, e-mail accounts, the
 * identity file and the address grammar. Launch imitates a new run of the game by clearing the
 * global session values and building a new service, while stored files, preferences and the
 * recording handler carry over. Finish drives the asynchronous work to its end on the test's own
 * thread. Tests then compare the returned result with the last request body, the stored identity,
 * the recorded prompts and the log.
 */
#include "game/online/identity/UserIDService.h"

#include "game/online/identity/CryptographyUtil.h"
#include "game/online/identity/UserIDUtil.h"
#include "support/LogCapture.h"
#include "varka/BackendTest.h"

#include <nlohmann/json.hpp>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Stands in for both prompt interfaces and shows nothing. It notes which prompt was asked for and
// keeps the latest retry callback, which a test calls to play the user's answer.
class RecordingHandler : public IUserIDServiceHandler, public IUserIDServiceEmailHandler {
public:
    void PromptFailedSessionSetupAndRetry(UserIDService&, RetryLogin login) override { Record("retry", login); }
    void PromptFailedSessionSetupAndRetryOrRelogin(UserIDService&, RetryLogin login) override {
        Record("either", login);
    }
    // Overwrites the kept callback with null, so retry must not be called after this prompt.
    void PromptUserEmailRelogin(UserIDService&) override { Record("relogin", nullptr); }
    std::string SupportEmail() const override { return "help@example.com"; }

    std::vector<std::string> prompts;
    RetryLogin retry;

private:
    void Record(std::string prompt, RetryLogin login) {
        prompts.push_back(std::move(prompt));
        retry = std::move(login);
    }
};

class UserIDServiceTest : public BackendTest {
protected:
    // Worker jobs and main thread work can each start more of the other, so both are drained in
    // turn until the task is done. A task that waits for something else would keep this loop
    // running forever.
    template <typename T>
    static T Finish(const Task<T>& task) {
        while (!task.IsDone()) {
            Workers::WaitUntilIdle();
            MainThread::Pump();
        }
        return task.Result();
    }

    /// Starts the service as a new run of the game would.
    void Launch(bool useDeviceIdentifiers = true) {
        // These values are global and would outlive the old service. A new process would start
        // without them, so they are cleared to make the session come from storage or the server.
        Varka::VarkaConfigs.userId.reset();
        Varka::VarkaConfigs.authToken.reset();
        // A null second handler means a game without e-mail support; set withEmail before
        // launching to change that.
        service.emplace(handler, withEmail ? handler : nullptr);
        Finish(service->StartInitializationAsync(useDeviceIdentifiers));
    }

    // Needs at least one recorded request, as taking the last element of an empty list is
    // undefined.
    Json LastBody() const { return Json::parse(server.Requests().back().body); }

    // Gives one member of every credential, in the order sent. The last request must be a login,
    // because other bodies have no credentials.
    std::vector<std::string> Sent(const char* member) const {
        // Kept in a local because the loop below refers to a part of it.
        const Json body = LastBody();
        std::vector<std::string> values;
        for (const Json& credential : body["credentials"])
            values.push_back(credential[member]);
        return values;
    }

    // Throws when no identity can be loaded, which fails the test at that point.
    static UserIDData Stored() { return UserIDData::LoadFromLocalStorage().value(); }

    const std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
    std::optional<UserIDService> service;
    bool withEmail = false;
    LogCapture log;
};

TEST_F(UserIDServiceTest, AFirstLaunchCreatesAnAccountAndKeepsItPrivately) {
    Launch();

    EXPECT_THAT(Sent("loginTypeID"), ElementsAre("HashIDFA", "HashIDFV", "HashRandom"));
    EXPECT_TRUE(service->IsValidSession());
    EXPECT_TRUE(service->IsNewUser());
    EXPECT_EQ(platform.preferences.GetString("user_id"), service->UserID());

    // The stored login id is the hash of the advertising id, so of the three credentials sent it
    // is the first one that the account was created with.
    const std::string loginId = CryptographyUtil::SHA1Hash(*platform.device.facts.advertisingId);
    const std::string token = Varka::VarkaConfigs.authToken.value();
    const auto file = platform.DataFolder() / "com.brightleaf.core/userid.json";
    // Compares the exact text, so member order, spacing and the number 2 for HashIDFA are all
    // fixed. Changing any of them changes a file that players already have on disk.
    EXPECT_EQ(platform.files.ReadText(file), R"({"LoginId":")" + loginId + R"(","LoginType":2,"UserID":")" +
                                                 *service->UserID() + R"(","Token":")" + token + R"("})");
    // Read and write for the owner only; the folder adds the owner's right to enter it.
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
    EXPECT_EQ(std::filesystem::status(file.parent_path()).permissions(), std::filesystem::perms(0700));
    EXPECT_FALSE(log.Contains(token) || log.Contains(loginId));
}

TEST_F(UserIDServiceTest, DeviceIdentifiersAreSentOnlyWhenAllowed) {
    // Limited tracking removes the advertising id alone. Passing false to Launch further down
    // removes both device identifiers and leaves the random one.
    platform.device.facts.limitAdTracking = true;
    Launch();
    EXPECT_THAT(Sent("loginTypeID"), ElementsAre("HashIDFV", "HashRandom"));
    const auto firstId = service->UserID();

    service->DeleteLocalIdentifiers();
    Launch(false);
    EXPECT_THAT(Sent("loginTypeID"), ElementsAre("HashRandom"));
    // After the deletion only a fresh random id is sent, which the server cannot match to the
    // first account.
    EXPECT_NE(service->UserID(), firstId);
}

TEST_F(UserIDServiceTest, AStoredSessionIsTakenUpAtOnceWithoutARequest) {
    UserIDData::WriteToLocalStorage({"id", LoginType::HashRandom, "uid", "token"});
    // Built by hand because Launch would run the task to its end and hide whether it was already
    // done on return.
    service.emplace(handler);

    EXPECT_TRUE(service->StartInitializationAsync(true).IsDone());
    EXPECT_TRUE(service->IsValidSession());
    EXPECT_FALSE(service->IsNewUser());
    EXPECT_EQ(Varka::VarkaConfigs.authToken, "token");

    // A second initialization only logs an error; the session stays and no request goes out.
    ExpectError("Trying to initialize more than once.");
    Finish(service->StartInitializationAsync(true));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(UserIDServiceTest, AfterALogOutTheNextLaunchLogsInToTheSameAccount) {
    Launch();
    const UserIDData before = Stored();
    ASSERT_TRUE(Finish(service->LogoutAsync()));
    EXPECT_FALSE(service->IsValidSession());
    // Only the token is removed. The login id, type and user id stay, and they are what lets the
    // next launch find the same account.
    EXPECT_EQ(Stored(), (UserIDData{before.LoginId, before.LoginType, before.UserID, ""}));

    Launch();
    // A known identity must never lead to a new account, so the login forbids creating one and
    // sends the stored login id alone.
    EXPECT_EQ(LastBody()["createIfNeeded"], false);
    EXPECT_THAT(Sent("loginID"), ElementsAre(before.LoginId));
    EXPECT_TRUE(service->IsValidSession());
    EXPECT_EQ(service->UserID(), before.UserID);

    server.Script("/", Faults::Error("Nope"));
    ExpectError("LogoutAsync [Error: VarkaUserIDException: A scripted failure.]");
    EXPECT_FALSE(Finish(service->LogoutAsync()));
    // A log-out the server refused leaves the session in use.
    EXPECT_TRUE(service->IsValidSession());
}

TEST_F(UserIDServiceTest, EveryKindOfFailedLoginPromptsAndStoresNothingUntilARetrySucceeds) {
    const auto answer = [](const char* account) {
        // Doubled braces stand for single ones in the format, so "null" gives {"account":null}.
        return Faults::Answer({200, {}, Format("{{\"account\":{0}}}", account)});
    };
    // The answers fail at different stages: a server error, no account, an unknown login type, a
    // known type that was not among the credentials sent, and finally a missing user id or token.
    const std::pair<Fault, const char*> failures[] = {
        {Faults::Error("Nope"), "LoginRequestAsync [Error: VarkaUserIDException: "},
        {answer("null"), "No account returned."},
        {answer(R"({"loginTypeID":"Passkey","token":"t","uid":"u"})"), "Invalid LoginRequestAsync Type Passkey."},
        {answer(R"({"loginTypeID":"Email","token":"t","uid":"u"})"), "Unknown LoginId."},
        {answer(R"({"loginTypeID":"HashRandom","token":"t"})"), "no user id or no token"},
        {Faults::WithoutToken(), "no user id or no token"},
    };
    for (const auto& [fault, error] : failures) {
        // The handler is shared by all launches, so earlier prompts are dropped to judge each
        // failure alone.
        handler->prompts.clear();
        server.Script("/", fault);
        ExpectError(error);
        Launch();

        EXPECT_THAT(handler->prompts, ElementsAre("retry")) << error;
        // A half-finished login may leave no trace in the service, the global configuration, the
        // preferences or, as checked next, the identity file.
        EXPECT_FALSE(service->UserID(false) || Varka::VarkaConfigs.userId || platform.preferences.HasKey("user_id"));
        EXPECT_FALSE(UserIDData::LoadFromLocalStorage());
    }

    // Read now, since the retry replaces the last request.
    const std::vector<std::string> failed = Sent("loginID");
    Finish(handler->retry());
    EXPECT_TRUE(service->IsValidSession());
    // The two device hashes are the same on every attempt, but the random id was not stored and is
    // made anew.
    EXPECT_THAT(Sent("loginID"), ElementsAre(failed[0], failed[1], testing::Ne(failed[2])));
}

TEST_F(UserIDServiceTest, AnErrorThatEscapesTheAttemptStillPrompts) {
    Varka::VarkaConfigs.appId.reset();
    ExpectError("No AppId configured");
    // Launch returns normally, so the error ends in the prompt instead of coming out of the
    // initialization task.
    Launch();
    EXPECT_THAT(handler->prompts, ElementsAre("retry"));
}

TEST_F(UserIDServiceTest, AnIdentityThatCannotBeWrittenStillGivesASession) {
    // The session lives on in memory: a full disk costs the stored identity, not the game in
    // progress.
    platform.files.FailWrites(FileFault::DiskFull, "userid.json");
    ExpectError("The identity could not be stored");
    Launch();
    EXPECT_TRUE(service->IsValidSession());
    EXPECT_TRUE(handler->prompts.empty());
}

// What the file held is kept aside whole, once for each file, with no secret of it in the log.
TEST_F(UserIDServiceTest, AFileThatCannotLogInIsKeptAsideBeforeANewAccountReplacesIt) {
    ExpectError("The identity file");
    // In turn: an empty file, JSON cut off in the middle, a bare string, a login type of the wrong
    // kind, and a well-formed identity with an unknown type number.
    const std::vector<std::string> texts = {
        "", R"({"Token":"SECRET)", R"("SECRET")", R"({"LoginType":"SECRET"})",
        R"({"LoginId":"SECRET-ID","LoginType":9,"UserID":"old-user","Token":"SECRET"})"};
    for (const std::string& text : texts) {
        // Replaces the sound file that the previous round's launch stored.
        platform.files.WriteText(UserIDData::UserIDDataPath(), text, FileAccess::OwnerOnly);
        Launch();
        EXPECT_TRUE(Stored().HasValidSession()) << text;
        EXPECT_NE(service->UserID(), "old-user");
    }
    EXPECT_FALSE(log.Contains("SECRET"));
    EXPECT_EQ(log.Count("names login type 9, which this game does not know. It is kept in"), 1);

    std::vector<std::string> kept;
    // Each set-aside file has a folder of its own, so copies with the same name do not overwrite
    // each other.
    for (const auto& folder : platform.files.ListFolders(UserIDData::UserIDDirectory() / "Backups")) {
        kept.push_back(platform.files.ReadText(folder / "userid.json"));
        EXPECT_EQ(std::filesystem::status(folder / "userid.json").permissions(), std::filesystem::perms(0600));
    }
    // The copies must match byte for byte, including the empty one. Order is ignored because the
    // folder listing promises none here.
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(texts));

    // The new account's file is sound, and nothing more is set aside.
    Launch();
    EXPECT_EQ(platform.files.ListFolders(UserIDData::UserIDDirectory() / "Backups").size(), texts.size());

    // Reading is lenient: the unknown member is skipped, the null token counts as empty and the
    // absent user id stays empty. Login type 1 is HashRandom.
    platform.files.WriteText(UserIDData::UserIDDataPath(), R"({"Extra":[],"LoginType":1,"LoginId":"id","Token":null})");
    EXPECT_EQ(Stored(), (UserIDData{"id", LoginType::HashRandom}));
}

// Each of the two types prompts once at launch and once more on the retry, which makes the four
// prompts. Falling back to a new anonymous account would cut the player off from the linked one.
TEST_F(UserIDServiceTest, ALinkedIdentityWithoutASessionPromptsAndIsNeverReplaced) {
    ExpectError("Implement IUserIDServiceEmailHandler");
    ExpectError("Facebook login isn't handled yet.");
    for (const LoginType type : {LoginType::Email, LoginType::Facebook}) {
        const UserIDData linked{"cook@example.com", type, "uid"};
        UserIDData::WriteToLocalStorage(linked);
        Launch();
        Finish(handler->retry());
        EXPECT_EQ(Stored(), linked);
    }
    EXPECT_EQ(handler->prompts.size(), 4u);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(UserIDServiceTest, AnEmailAccountIsLinkedChangedAndLoggedInToAgain) {
    withEmail = true;
    Launch();
    const auto userId = service->UserID();

    // The address is trimmed and put in lower case before use. The credential is the hash of that
    // cleaned address with the password directly behind it, so any change to the cleaning would
    // lock existing accounts out.
    ASSERT_TRUE(Finish(service->LinkEmailAsync(" Cook@Example.com ", "password1")));
    EXPECT_EQ(LastBody(), (Json{{"appName", "Tarnia"},
                                {"credential", CryptographyUtil::MD5Hash("cook@example.compassword1")},
                                {"email", "cook@example.com"},
                                {"sendFrom", "help@example.com"}}));
    ASSERT_TRUE(Finish(service->CheckLoginTypeAsync()));
    EXPECT_EQ(service->LinkedAccountLoginId(), "cook@example.com");
    EXPECT_TRUE(Finish(service->ResetPasswordAsync("cook@example.com")));
    EXPECT_TRUE(Finish(service->ChangePasswordAsync("cook@example.com", "password1", "password2")));
    // Leaves an e-mail identity without a token, so the launch below asks for a new login.
    Finish(service->LogoutAsync());

    Launch();
    ExpectError("LoginRequestAsync [Error: ");
    EXPECT_FALSE(Finish(service->EmailLoginAsync("cook@example.com", "password1")));
    EXPECT_TRUE(Finish(service->EmailLoginAsync("COOK@example.com", "password2")));
    // The wrong password adds no prompt of its own: the caller learns of it from the false result.
    EXPECT_THAT(handler->prompts, ElementsAre("relogin"));
    EXPECT_TRUE(service->IsValidSession());
    EXPECT_EQ(service->UserID(), userId);
}

TEST_F(UserIDServiceTest, OperationsThatFailTheirChecksSendNothing) {
    // The task is created before this body runs, so the operation may already have logged its
    // error when the expectation is registered. Checking the last entry ties the message to this
    // very call.
    const auto refused = [&](const Task<bool>& task, const std::string& error) {
        ExpectError(error);
        EXPECT_FALSE(Finish(task));
        EXPECT_THAT(log.Errors().back(), HasSubstr(error));
    };
    // No e-mail handler is given, so the reset is refused before its address matters.
    service.emplace(handler);
    refused(service->ResetPasswordAsync("a@b.c"), "Implement IUserIDServiceEmailHandler to allow email functionality.");
    refused(service->CheckLoginTypeAsync(), "Cannot check login type for an invalid session.");
    refused(service->LogoutAsync(), "Cannot log out of an invalid session.");

    // Without an identity the getters answer nothing, and say that they were asked too early.
    for (const char* getter : {"UserID", "LoginType", "IsNewUser"})
        ExpectError(std::string("Calling ") + getter + " before we have a IsValidSession().");
    EXPECT_EQ(service->UserID(true), std::nullopt);
    EXPECT_EQ(service->LoginType(), LoginType::None);
    EXPECT_FALSE(service->IsNewUser());
    const size_t errors = log.Errors().size();
    // Passing false asks quietly: the answer is the same but the error count does not move.
    EXPECT_EQ(service->UserID(false), std::nullopt);
    EXPECT_EQ(log.Errors().size(), errors);

    service.emplace(handler, handler);
    // The message quotes the address as typed, hence the two spaces.
    refused(service->ResetPasswordAsync(" nobody"), "Invalid email  nobody.");
    // This service is not initialized either, yet the missing password is reported: arguments are
    // checked before the state of the session.
    refused(service->EmailLoginAsync("a@b.c", ""), "No password provided.");
    refused(service->EmailLoginAsync("a@b.c", "p"), "Trying to login with email before initialization.");
    refused(service->LinkEmailAsync("a@b.c", "p"), "Cannot link account: not logged in.");
    refused(service->ChangePasswordAsync("a@b.c", "", ""), "No current password provided.");
    refused(service->ChangePasswordAsync("a@b.c", "p", ""), "No new password provided.");

    withEmail = true;
    // With a token stored the launch takes up the session without a request, so the final check on
    // the server covers it too.
    UserIDData::WriteToLocalStorage({"a@b.c", LoginType::Email, "uid", "token"});
    Launch();
    refused(service->LinkEmailAsync("a@b.c", "p"), "Cannot link account: already linked.");
    EXPECT_TRUE(server.Requests().empty());
}

TEST(UserIDUtil, EmailAddressesFollowTheGrammar) {
    // Spaces around the address and a single dot at its end are accepted, as are letters outside
    // ASCII. Quotes allow spaces, an @ and even nothing at all between them, and a line break if a
    // space follows it.
    for (const char* valid : {" Cook@Example.COM ", "a.b+c@d.e.", "é@例え.jp", "a@1-b.c2d", R"("a @\"b"@c.de)",
                              "\"a\r\n b\"@c.de", "\"\"@c.de"})
        EXPECT_TRUE(UserIDUtil::IsValidEmail(valid)) << valid;
    // Near misses of the accepted forms: the last label may contain a digit but not begin or end
    // with one, hyphens may not sit at the edge of a label, and an escaped quote does not close
    // the quoted part.
    for (const char* invalid :
         {"", " ", "a", "a@b", "a@b.", "@b.c", "a..b@c.de", ".a@c.de", "a b@c.de", "a@b@c.de", "a@b.1c", "a@b.c1",
          "a@-b.c", "a@b-.c", "a@b.c..", "🍞@c.de", R"("a\"@c.de)", "\"a\r\nb\"@c.de"})
        EXPECT_FALSE(UserIDUtil::IsValidEmail(invalid)) << invalid;
}

} // namespace
