/*
 * Pins down what the login and leaderboard clients put on the wire and what they make of the
 * answers. Most tests script a reply on the loopback server, make a client call, and then compare
 * the recorded request, the parsed response or the exception with literal text. The first test
 * instead logs in and out against the fixture's own backend. Since the server keeps a record of
 * its requests and a scripted reply stays until it is replaced, each check of a request must
 * follow directly on the call it is about.
 */
#include "varka/BackendTest.h"

#include "support/LogCapture.h"
#include "varka/clients/VarkaLeaderboardClient.h"
#include "varka/transform/Model.h"

using namespace Varka;
using testing::HasSubstr;
using testing::Not;

namespace {

// Adds scripted replies and a view of the last request to the backend fixture. Sent() needs at
// least one recorded request, and puts a space between path and body even when the body is empty.
class WireTest : public BackendTest {
protected:
    // Healing first removes the reply set before, so the latest call decides. The reply then holds
    // for every path and for repeated requests, so a client that retries gets the same answer
    // again.
    void AnswerWith(std::string body, int status = 200, std::vector<HttpHeader> headers = {}) {
        server.Heal();
        server.Script("/", Faults::Answer({status, std::move(headers), std::move(body)}), LoopbackServer::UntilHealed);
    }

    /// The path and the body of the last request.
    std::string Sent() const { return server.Requests().back().path + " " + server.Requests().back().body; }
};

TEST_F(WireTest, ALoginCarriesItsHeadersAndAClientKeepsTheIdentityItWasMadeWith) {
    // Made before the login, so it has no token and its logout further down is refused with 401,
    // even though an account is logged in by then.
    const VarkaUserIDClient early = Client();
    const Account account = LogIn("abc");

    // Taken as a copy, because the logouts below add requests and back() would then mean another
    // one.
    const ServedRequest login = server.Requests().back();
    EXPECT_EQ(Sent(),
              R"(/userid/login {"createIfNeeded":true,"credentials":[{"loginID":"abc","loginTypeID":"HashRandom"}]})");
    EXPECT_EQ(login.Header("Content-Type"), "application/json");
    EXPECT_EQ(login.Header("x-varka-api-version"), "2020-10-10");
    EXPECT_EQ(login.Header("X-App"), "tarnia");
    EXPECT_EQ(login.Header("X-Token"), "");
    EXPECT_THAT(login.Header("User-Agent"), testing::MatchesRegex(".*/1\\.0\\.3\\.0 .* ClientSync"));

    EXPECT_EQ(Failure([&] { early.Logout({}); }).statusCode, 401);
    // The client is gone before the call ends.
    const Task<LogoutResponse> call = Client().LogoutAsync({});
    EXPECT_THAT(call.Result().responseMetadata.requestId, Not(testing::IsEmpty()));

    const ServedRequest logout = server.Requests().back();
    EXPECT_EQ(logout.Header("X-Uid"), account.uid);
    EXPECT_EQ(logout.Header("X-Token"), account.token);
    // A logout has no body, but its length is still stated.
    EXPECT_EQ(logout.Header("Content-Length"), "0");
    EXPECT_THAT(logout.Header("User-Agent"), testing::EndsWith(" ClientAsync"));
}

TEST_F(WireTest, EachOperationWritesOnlyTheMembersThatAreSet) {
    // An empty object is an acceptable answer to every operation here, so one reply serves the
    // whole test.
    AnswerWith("{}");
    const VarkaUserIDClient client = Client();
    const VarkaLeaderboardClient boards;

    // No member is set, so none is written. In the next call createIfNeeded is false and
    // credential is empty, yet both are set and so both appear.
    client.Login(With<LoginRequest>({}));
    EXPECT_EQ(Sent(), "/userid/login {}");
    // The quote, the newline and the control characters U+0001 and U+0085 must be escaped, while
    // "é" goes out as it is. The expected text is a raw string, so its backslashes are the ones on
    // the wire.
    client.Login(With<LoginRequest>({false, {{}, {.credential = "", .loginID = "a\"\n\x01\u0085é"}}}));
    EXPECT_EQ(
        Sent(),
        R"(/userid/login {"createIfNeeded":false,"credentials":[{},{"credential":"","loginID":"a\"\n\u0001\u0085é"}]})");
    client.CheckLoginType({});
    EXPECT_EQ(Sent(), "/userid/getLogin ");
    client.RequestLinkEmail(With<RequestLinkEmailRequest>({"T", "c", "e", "s"}));
    EXPECT_EQ(Sent(), R"(/userid/email/link/start {"appName":"T","credential":"c","email":"e","sendFrom":"s"})");
    client.ResetPasswordRequest(With<ResetPasswordRequestRequest>({"T", "e"}));
    EXPECT_EQ(Sent(), R"(/userid/email/password/reset/request {"appName":"T","email":"e"})");
    client.ChangePassword(With<ChangePasswordRequest>({"a", "e", "b"}));
    EXPECT_EQ(Sent(), R"(/userid/email/password/change {"currentCredential":"a","email":"e","newCredential":"b"})");
    client.LinkFacebookAccount(With<LinkFacebookAccountRequest>({"t", -7}));
    EXPECT_EQ(Sent(), R"(/userid/facebook/link {"facebookAccessToken":"t","facebookID":-7})");
    // The null inside the list is kept, since dropping it would shift the entries after it; the
    // unset second member is left out altogether.
    boards.GetEntriesById(With<GetEntriesByIdRequest>({{"a", std::nullopt}, {}, false, "top"}));
    EXPECT_EQ(Sent(),
              R"(/leaderboard/getEntriesById {"entryIDs":["a",null],"includeRanks":false,"leaderboard":"top"})");
    boards.GetEntriesByRankRange(With<GetEntriesByRankRangeRequest>({10, true, "top", 1}));
    EXPECT_EQ(
        Sent(),
        R"(/leaderboard/getEntriesByRankRange {"endRank":10,"hasTiebreakers":true,"leaderboard":"top","startRank":1})");
    // Each service sends its own API version: the login above carried 2020-10-10.
    EXPECT_EQ(server.Requests().back().Header("x-varka-api-version"), "2020-09-12");

    // The asynchronous forms, from clients made with a server version and an application id.
    VarkaLeaderboardClient named("v2", "other");
    // Result() waits for the call to end, so the request is on record before Sent() looks for it.
    named.GetEntriesByIdAsync(With<GetEntriesByIdRequest>({{"b"}, {}, true, "week"})).Result();
    EXPECT_EQ(Sent(), R"(/leaderboard/getEntriesById {"entryIDs":["b"],"includeRanks":true,"leaderboard":"week"})");
    EXPECT_EQ(server.Requests().back().Header("X-App"), "other");
    named.GetEntriesByRankRangeAsync(With<GetEntriesByRankRangeRequest>({3, false, "week", 2})).Result();
    EXPECT_EQ(
        Sent(),
        R"(/leaderboard/getEntriesByRankRange {"endRank":3,"hasTiebreakers":false,"leaderboard":"week","startRank":2})");
    VarkaUserIDClient("v2", "other").LinkFacebookAccountAsync(With<LinkFacebookAccountRequest>({"u", 8})).Result();
    EXPECT_EQ(Sent(), R"(/userid/facebook/link {"facebookAccessToken":"u","facebookID":8})");
    EXPECT_EQ(server.Requests().back().Header("X-App"), "other");

    // A missing request, unlike one without members, is refused before anything is sent, so the
    // count must not move.
    const size_t sent = server.Requests().size();
    EXPECT_THROW(client.Login({}), VarkaClientException);
    EXPECT_EQ(server.Requests().size(), sent);
}

TEST_F(WireTest, AnswersAreReadWhateverTheirLetterCaseOrderAndExtras) {
    // Names match in any letter case and a repeated one overwrites, so "UID":7 replaces "1" and
    // the number is read as text. The account inside the unknown "x" must be skipped whole, or
    // "no" could end up as the uid. "hashrandom" comes back in the known spelling, "HashRandom".
    AnswerWith(R"({"x":{"account":{"uid":"no"}},"ACCOUNT":{"uid":"1","y":[[{}]],"loginTypeId":"hashrandom","UID":7}})");
    const Account account = LogIn();
    EXPECT_EQ(account.uid, "7");
    EXPECT_EQ(account.loginTypeID->Value(), "HashRandom");
    EXPECT_EQ(account.loginTypeID->GetHashCode(), LoginTypeID("HASHRANDOM").GetHashCode());
    EXPECT_FALSE(IsPropertySet(account, "IsNew"));

    // An empty body, an empty object, an array and an explicit null all give a response without an
    // account instead of an error.
    for (const char* body : {"", "{}", "[]", R"({"account":null})"}) {
        AnswerWith(body);
        EXPECT_FALSE(Client().Login(LoginAs("a")).account) << body;
    }
    AnswerWith(R"({"loginTypeID":"Passkey"})");
    EXPECT_EQ(Client().CheckLoginType({}).loginTypeID->Value(), "Passkey");
}

TEST_F(WireTest, ListsKeepAbsentEntriesAndEndOnAnyInput) {
    // Retries are switched off, so an unreadable body fails on its first answer.
    const auto read = [&](std::string body) {
        AnswerWith(std::move(body));
        VarkaLeaderboardConfig config;
        config.SetMaxErrorRetry(0);
        return VarkaLeaderboardClient(config).GetEntriesById(With<GetEntriesByIdRequest>({})).entries;
    };

    // The null keeps its place as an absent entry, so positions still match the list that was
    // sent. "r" is not in the second entry and stays unset.
    const auto entries = read(R"({"entries":[null,{"i":"a","s":1.5}]})");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0]);
    EXPECT_EQ(entries[1]->s, 1.5);
    EXPECT_FALSE(entries[1]->r);
    EXPECT_TRUE(read(R"({"entries":null})").empty());

    // Wrong types, lists cut off in the middle and a body that is not JSON must all end in an
    // exception; a reader that waits for the closing bracket would not return on the cut ones.
    for (const char* body :
         {R"({"entries":5})", R"({"entries":{}})", R"({"entries":[)", R"({"entries":[null)", R"({"entries":[3]})",
          R"({"entries":[{"r":"first"}]})", R"({"entries":[{"i":[]}]})", "<html>"})
        EXPECT_THROW(read(body), VarkaUnmarshallingException) << body;
}

TEST_F(WireTest, ErrorAnswersBecomeTheServicesException) {
    // The type header counts up to its colon, so the code is "FromHeader".
    const std::vector<HttpHeader> both = {{"x-varka-ErrorType", "FromHeader:more"},
                                          {"x-varka-error-message", "header"}};
    // For the code, "__type" comes before the header and the header before the body's "code"; of
    // "a#b#Bad" the part after the last "#" is used. For the message, the header comes before the
    // body. The body that breaks off at "mo" still yields what was read before the break, and with
    // no message at all the text is built from the code or the raw body.
    const struct {
        std::string body;
        std::vector<HttpHeader> headers;
        std::string code, message;
    } cases[] = {
        {R"({"__type":"a#b#Bad","Message":"body"})", {}, "Bad", "body"},
        {R"({"__type":"a#Bad","message":"body"})", both, "Bad", "header"},
        {R"({"code":"Coded"})", both, "FromHeader", "header"},
        {R"({"error":{"code":"Coded","message":"cut"},"mo)", {}, "Coded", "cut"},
        {"", {both[0]}, "FromHeader", "The service returned an error with Error Code FromHeader."},
        {"", {}, "", "The service returned an error. See inner exception for details."},
        {"oops", {}, "", "The service returned an error with HTTP Body: oops"},
        {"<R><Error><Code>Xml</Code><Message>tagged</Message></Error></R>", {}, "Xml", "tagged"},
    };
    for (const auto& [body, headers, code, message] : cases) {
        AnswerWith(body, 400, headers);
        const VarkaUserIDException error = Failure();
        EXPECT_EQ(error.errorCode, code) << body;
        EXPECT_EQ(error.Message(), message);
        EXPECT_EQ(ExceptionUtils::DetermineHttpStatusCode(error), 400);
    }

    // Made from another failure, it takes that one's message and keeps it as the inner failure.
    const VarkaServiceException wrapped(std::make_exception_ptr(IOException("The disk is full.")));
    EXPECT_EQ(wrapped.Message(), "The disk is full.");
    EXPECT_TRUE(wrapped.InnerException());
}

TEST_F(WireTest, AWrongChecksumMakesTheAnswerUnreadable) {
    // The header's checksum does not match the body, so the call fails although the status is 200
    // and the JSON is valid.
    AnswerWith("{}", 200, {{"x-varka-crc32", "1"}, {"x-varka-RequestId", "r1"}});
    const auto error = Failure<VarkaUnmarshallingException>();
    EXPECT_EQ(error.Message(),
              "Error unmarshalling response back from Varka. Request ID: r1, HTTP Status Code: 200 OK");
    // The outer message names the request and the status; the mismatch itself appears only in the
    // full text.
    EXPECT_THAT(error.ToString(), HasSubstr("CRC value returned with response does not match"));
}

TEST_F(WireTest, NoLogOrMessageShowsASecret) {
    // Responses are logged on success as well as on failure, so the searches below have text to
    // look through.
    VarkaConfigs.loggingConfig = {
        .logTo = LogFramework, .logResponses = ResponseLoggingOption::Always, .logMetrics = true};
    const LogCapture log;
    AllowError("VarkaUserIDClient");

    // These are hard to mask: an escaped quote inside the value, a space before the colon, a value
    // that is cut off and one without quotes. A mask that stops at the first quote would leave the
    // second half of the token visible.
    for (const char* body : {R"({"account":{"token":"SECRET\"SECRET","uid":"u"},"LoginID" : "SECRET"})",
                             R"({"account":{"uid":"u","token":"SECRET)", R"({"newCredential":SECRET,})"}) {
        // 200 leads through the response reader and 400 through the error reader, and both can
        // quote the body.
        for (const int status : {200, 400}) {
            AnswerWith(body, status);
            try {
                Client().Login(LoginAs("SECRET"));
            } catch (const Exception& error) {
                EXPECT_THAT(error.ToString(), Not(HasSubstr("SECRET")));
            }
        }
    }
    // These two lines must be present, or the last check would also pass on an empty log.
    EXPECT_TRUE(log.Contains(R"(Received response (truncated to 1024 bytes): [{"account":{"token":"***","uid":"u"})"));
    EXPECT_TRUE(log.Contains("MethodName = LoginRequest; "));
    EXPECT_FALSE(log.Contains("SECRET"));
}

} // namespace
