/*
 * Tests the instance metadata client, the instance profile and container task providers and the
 * region lookup against a loopback server that plays the machine's services. A test mounts answers
 * on `machine`, may script faults over them, calls the client, and then checks both the result and
 * the requests that the server recorded. Credential ages and retry pauses run on the platform's
 * own clock, so a test moves time with Advance and reads the pauses back from Sleeps. The second
 * server, `elsewhere`, is one that must never be asked.
 */
#include "varka/credentials/CredentialsTest.h"

#include "standin/server/Faults.h"
#include "varka/VarkaExceptions.h"
#include "varka/credentials/metadata/URIBasedRefreshingCredentialHelper.h"
#include "varka/regions/RegionEndpoint.h"
#include "varka/regions/VarkaRegion.h"

#include <thread>

using namespace Varka;
using namespace Varka::VMInstanceMetadata;

namespace {

constexpr std::string_view TokenPath = "/latest/api/token";
// The closing slash lets a role name be appended directly, giving a path that ends in
// "security-credentials/cook". Tests of the shared provider mount the role list without that
// slash.
constexpr std::string_view RolesPath = "/latest/meta-data/roles/security-credentials/";
constexpr std::string_view InfoPath = "/latest/meta-data/roles/info";

class MetadataCredentialsTest : public CredentialsTest {
protected:
    // The served token ends in a line break while the tests expect the header to hold "token-1",
    // so the client has to trim it before sending it back.
    void ServeToken() { Serve("PUT", std::string(TokenPath), "token-1\n"); }

    /// The metadata service of a machine with one role, whose credentials end at `expiration`.
    void ServeRole(DateTime expiration) {
        // No role list is mounted here, so a provider under test has to be given the name "cook"
        // instead of looking it up.
        ServeToken();
        Serve("GET", std::string(InfoPath), R"({"Code": "Success", "InstanceProfileUrn": "urn:profile"})");
        Serve("GET", std::string(RolesPath) + "cook", CredentialsJson(expiration));
    }

    // Doubled braces come out of Format as single ones, while {0} and {1} take the key and the
    // expiration. A test passes its own `key` to tell which service answered.
    static std::string CredentialsJson(DateTime expiration, std::string_view key = "AKID") {
        return Format(R"({{"Code": "Success", "AccessKeyId": "{0}", "SecretAccessKey": "SECRET", "Token": "TOKEN", )"
                      R"("Expiration": "{1}"}})",
                      key, expiration.ToString(DateFormats::IsoSeconds));
    }

    DateTime Now() const { return platform.clock.UtcNow(); }
    // Matches by the start of the path, so token requests, which lie below /latest/api, are not
    // counted.
    std::vector<ServedRequest> Reads() const { return machine.Requests("/latest/meta-data"); }

    LoopbackServer elsewhere;
};

TEST_F(MetadataCredentialsTest, ReadsCarryTheTokenAndRolesAreSplitAtTheSeparator) {
    ServeToken();
    // Splitting at the separator gives "cook", an empty piece, a blank piece and "waiter". The
    // empty and the blank one must be dropped or they would pass for roles.
    Serve("GET", std::string(RolesPath), "cook<br/><br/> <br/>waiter");

    EXPECT_THAT(InstanceProfileVarkaCredentials::GetAvailableRoles(), testing::ElementsAre("cook", "waiter"));
    // The lifetime is asked for in seconds: 6 hours * 3600 = 21600.
    EXPECT_EQ(machine.Requests(TokenPath).at(0).Header("x-varka-vm-metadata-token-ttl-seconds"), "21600");
    EXPECT_EQ(Reads().at(0).Header("x-varka-vm-metadata-token"), "token-1");
    EXPECT_EQ(InstanceProfileVarkaCredentials("cook").Role(), "cook");
    // Without an argument the constructor reads the role list and takes its first entry.
    EXPECT_EQ(InstanceProfileVarkaCredentials().Role(), "cook");
    // An empty optional is a missing argument, not a request to look the role up, so it fails
    // differently from both the default constructor and the blank name below.
    EXPECT_THROW(InstanceProfileVarkaCredentials(std::optional<std::string>()), ArgumentNullException);
    EXPECT_EQ(FailureOf([] { InstanceProfileVarkaCredentials(" "); }),
              "ArgumentException: The argument 'role' must contain a valid role name.");
}

TEST_F(MetadataCredentialsTest, AMachineWithoutRolesHasNoFirstRoleAndOnlySuccessPassesTheCheck) {
    ServeToken();
    // Every piece of this answer is empty or blank, so the list has no entries although the
    // request itself succeeded.
    Serve("GET", std::string(RolesPath), "<br/> <br/>");
    EXPECT_EQ(FailureOf([] { InstanceProfileVarkaCredentials(); }), "InvalidOperationException: No roles found");

    // The using declaration makes the base's check a public member here, so the test can call it
    // without a provider or a server.
    struct Checked : URIBasedRefreshingCredentialHelper {
        using URIBasedRefreshingCredentialHelper::ValidateResponse;
    };
    // The code is compared without regard to letter case, as the service itself writes "Success".
    EXPECT_NO_THROW(Checked::ValidateResponse({.Code = "SUCCESS"}));
    EXPECT_THAT(FailureOf([] { Checked::ValidateResponse({.Code = "Failed", .Message = "no role"}); }),
                testing::HasSubstr(R"(Unable to retrieve credentials. Code = "Failed". Message = "no role".)"));

    EXPECT_EQ(VM_USERDATA_ROOT(), VM_METADATA_SVC() + "/latest/user-data");
    SetProxy(HttpProxy{.url = "http://proxy:8080"});
    EXPECT_EQ(Proxy()->url, "http://proxy:8080");
    // An empty optional takes the proxy away again, so Proxy() then holds nothing.
    SetProxy(std::nullopt);
    EXPECT_FALSE(Proxy());
}

TEST_F(MetadataCredentialsTest, ARefusedTokenIsNotAskedForAgainUntilAReadIsUnauthorized) {
    ServeToken();
    // Without UntilHealed a scripted fault answers one request, after which the mounted token is
    // served again. The later reads depend on this to get "token-1".
    machine.Script(std::string(TokenPath), Faults::Status(403));
    Serve("GET", "/latest/meta-data/name", "kitchen");

    EXPECT_EQ(GetData("/name"), "kitchen");
    EXPECT_EQ(GetData("/name"), "kitchen");
    // Two reads made one token request: the 403 is remembered, and the second read goes out with
    // no token header at all.
    EXPECT_EQ(machine.Requests(TokenPath).size(), 1u);
    EXPECT_EQ(Reads().at(1).Header("x-varka-vm-metadata-token"), "");
    EXPECT_TRUE(UsesNullToken());

    // A 401 says that the service now insists on a token. The read that meets it still throws, but
    // it clears the remembered refusal, so the next read asks for a token and succeeds.
    machine.Script("/latest/meta-data/name", Faults::Status(401));
    LogCapture::ExpectError("VM Metadata service returned unauthorized for token based secure data flow.");
    EXPECT_THROW(GetData("/name"), HttpErrorResponseException);
    EXPECT_FALSE(UsesNullToken());
    EXPECT_EQ(GetData("/name"), "kitchen");
    EXPECT_EQ(Reads().back().Header("x-varka-vm-metadata-token"), "token-1");
}

TEST_F(MetadataCredentialsTest, FailedReadsAreTriedThreeTimesAndAMissingPathIsNothing) {
    ServeToken();
    // A path that does not exist is an answer and not a failure, so it costs one request and no
    // pause.
    EXPECT_EQ(GetData("/missing"), std::nullopt);
    EXPECT_EQ(Reads().size(), 1u);

    // UntilHealed keeps the fault in place for every try, so the client runs out of tries and
    // returns nothing.
    machine.Script("/latest/meta-data/busy", Faults::Status(500), LoopbackServer::UntilHealed);
    LogCapture::ExpectError("Unable to contact VM Metadata service.");
    EXPECT_EQ(GetItems("/busy"), std::nullopt);
    EXPECT_EQ(machine.Requests("/latest/meta-data/busy").size(), 3u);
    // Three tries have two pauses between them, and the second is twice the first.
    EXPECT_THAT(platform.clock.Sleeps(),
                testing::ElementsAre(TimeSpan::FromMilliseconds(250), TimeSpan::FromMilliseconds(500)));

    machine.Heal();
    // A 400 on the token is thrown to the caller, unlike the 403 of the test above, which only
    // makes the client go on without a token.
    machine.Script(std::string(TokenPath), Faults::Status(400), LoopbackServer::UntilHealed);
    LogCapture::ExpectError("Unable to contact VM Metadata service to obtain a metadata token.");
    EXPECT_THROW(FetchApiToken(), HttpErrorResponseException);
    // The count covers the whole test, so it also includes tokens fetched for the earlier reads.
    EXPECT_EQ(machine.Requests(TokenPath).size(), 5u);
}

TEST_F(MetadataCredentialsTest, OnlyAddressesRightBelowTheServiceAreTakenAsTheyStand) {
    ServeToken();
    Serve("GET", "/latest/meta-data/name", "kitchen");
    // A full address that continues the configured base with a path is used as it is, not appended
    // to the base.
    EXPECT_EQ(GetData(machine.Url() + "/latest/meta-data/name"), "kitchen");

    // With a base that names no port, a port or a longer host right after it would name another server.
    elsewhere.Mount("GET", "/latest/meta-data/name", [](const ServedRequest&) {
        return HttpResponse{200, {}, "other"};
    });
    // Keeps the colon, so that the port can be put straight after a host name.
    const std::string port = elsewhere.Url().substr(elsewhere.Url().rfind(':'));
    // The base is now a textual prefix of the address of `elsewhere`, so comparing only the
    // leading characters would accept that address.
    CredentialServices.instanceMetadata = "http://127.0.0.1";
    CredentialServices.containerCredentials = "http://127.0.0.1";
    LogCapture::AllowError("Unable to contact VM Metadata service");
    EXPECT_EQ(GetData("http://127.0.0.1" + port + "/latest/meta-data/name"), std::nullopt);

    // Appended to the base, these would change the port, turn the base's host into a user name
    // before "@", lengthen the host name, or name no path. The constructor refuses each of them,
    // before there is a request.
    for (const std::string& relative :
         {port + "/creds", std::string("@127.0.0.1") + port + "/creds", std::string(".example/creds"), std::string()}) {
        platform.environment.variables["Varka_CONTAINER_CREDENTIALS_RELATIVE_URI"] = relative;
        EXPECT_THROW(ContainerTaskCredentials(), ArgumentException) << relative;
    }
    EXPECT_TRUE(elsewhere.Requests().empty());
}

TEST_F(MetadataCredentialsTest, ARedirectToAnotherServerIsNotFollowed) {
    ServeToken();
    elsewhere.Mount("GET", "/latest/meta-data/name", [](const ServedRequest&) {
        return HttpResponse{200, {}, "other"};
    });
    // The credentials offered here are valid, so following the redirect would make GetCredentials
    // succeed and the test fail.
    elsewhere.Mount("GET", "/creds", [this](const ServedRequest&) {
        return HttpResponse{200, {}, CredentialsJson(Now().AddHours(1), "ELSEWHERE")};
    });
    for (const std::string path : {"/latest/meta-data/name", "/creds"}) {
        // The handler outlives this turn of the loop, so it holds its own copy of `path`.
        machine.Mount("GET", path, [this, path](const ServedRequest&) {
            return HttpResponse{302, {{"Location", elsewhere.Url() + path}}, ""};
        });
    }

    LogCapture::AllowError("Unable to contact VM Metadata service");
    EXPECT_EQ(GetData("/name"), std::nullopt);
    platform.environment.variables["Varka_CONTAINER_CREDENTIALS_RELATIVE_URI"] = "/creds";
    ContainerTaskCredentials container;
    EXPECT_THROW(container.GetCredentials(), VarkaServiceException);
    // A redirect counts as a failed try, so the provider uses up all five on its own service.
    EXPECT_EQ(machine.Requests("/creds").size(), 5u);
    EXPECT_TRUE(elsewhere.Requests().empty());
}

TEST_F(MetadataCredentialsTest, TheSharedProviderSaysWhatTheMachineLacks) {
    // The shared provider starts renewing as soon as it is made, and with no role list mounted
    // those renewals fail and log errors.
    LogCapture::AllowError("Failed to retrieve credentials from VM Instance Metadata Service.");
    ServeToken();
    const std::shared_ptr<DefaultInstanceProfileVarkaCredentials> shared =
        DefaultInstanceProfileVarkaCredentials::Instance();
    EXPECT_EQ(FailureOf([&] { shared->GetCredentials(); }),
              "VarkaServiceException: Unable to get role security credentials from VM Instance Metadata Service.");

    Serve("GET", "/latest/meta-data/roles/security-credentials", "cook");
    // The code says success but the keys are absent, which must still be reported as a failure,
    // now naming the role.
    Serve("GET", std::string(RolesPath) + "cook", R"({"Code": "Success"})");
    EXPECT_EQ(FailureOf([&] { shared->GetCredentials(); }),
              "VarkaServiceException: Unable to get credentials for role \"cook\" from VM Instance Metadata "
              "Service.");

    // Mounting the path again replaces the incomplete answer. The same provider recovers, so an
    // earlier failure is not kept for good.
    Serve("GET", std::string(RolesPath) + "cook", CredentialsJson(Now().AddHours(1)));
    EXPECT_EQ(shared->GetCredentials(), ImmutableCredentials("AKID", "SECRET", "TOKEN"));
    // Ends the background renewal before the server goes away.
    shared->Dispose();
}

TEST_F(MetadataCredentialsTest, ASwitchedOffServiceIsNeverAsked) {
    platform.environment.variables["Varka_VM_METADATA_DISABLED"] = "TRUE";
    // Everything a provider needs is mounted, so only the switch can explain that no credentials
    // come back.
    ServeRole(Now().AddHours(6));

    EXPECT_EQ(FetchApiToken(), std::nullopt);
    EXPECT_EQ(GetData("/name"), std::nullopt);
    InstanceProfileVarkaCredentials provider("cook");
    EXPECT_EQ(FailureOf([&] { provider.GetCredentials(); }), "VarkaServiceException: Unable to retrieve credentials.");
    EXPECT_EQ(FailureOf([] { DefaultInstanceProfileVarkaCredentials::Instance(); }),
              "VarkaServiceException: Unable to retrieve credentials.");
    EXPECT_TRUE(machine.Requests().empty());
}

TEST_F(MetadataCredentialsTest, ServicesThatNobodyConfiguredAreNeverAsked) {
    // Drops the service addresses that the fixture has set, leaving the runtime as it is before
    // any configuration.
    ResetGameStatics();
    ServeRole(Now().AddHours(6));
    // A relative path alone is not enough, because there is no base address to put it after.
    platform.environment.variables["Varka_CONTAINER_CREDENTIALS_RELATIVE_URI"] = "/creds";

    EXPECT_FALSE(IsMetadataServiceEnabled());
    EXPECT_EQ(Region(), nullptr);
    EXPECT_THROW(InstanceProfileVarkaRegion(), InvalidOperationException);
    EXPECT_EQ(FailureOf([] { ContainerTaskCredentials(); }),
              "InvalidOperationException: No container credentials service is configured.");
    EXPECT_TRUE(machine.Requests().empty());
}

TEST_F(MetadataCredentialsTest, AnInstanceProfileAsksHourlyAndKeepsItsLastGoodCredentials) {
    ServeRole(Now().AddHours(6));
    InstanceProfileVarkaCredentials provider("cook");
    EXPECT_EQ(provider.GetCredentials(), ImmutableCredentials("AKID", "SECRET", "TOKEN"));

    platform.clock.Advance(TimeSpan::FromMinutes(59));
    provider.GetCredentials();
    // Counted after the read at 59 minutes, so a larger number later can only come from the read
    // at 61 minutes.
    const size_t reads = Reads().size();
    platform.clock.Advance(TimeSpan::FromMinutes(2));
    // The fault covers all paths below this one, both the profile information and the role's
    // credentials. The hourly renewal fails while the credentials have almost five hours left, so
    // the provider logs the error and returns the old ones.
    machine.Script("/latest/meta-data/roles", Faults::Status(500), LoopbackServer::UntilHealed);
    EXPECT_EQ(provider.GetCredentials(), ImmutableCredentials("AKID", "SECRET", "TOKEN"));
    EXPECT_GT(Reads().size(), reads);
    EXPECT_TRUE(
        log.Contains("Error getting credentials from Instance Profile service: Unable to reach credentials server"));

    // A message in the profile information means failure even beside the code "Success".
    Serve("GET", std::string(InfoPath), R"({"Code": "Success", "Message": "The role was taken away."})");
    machine.Heal();
    // The first provider still holds good credentials and would hide the refusal, so a new one is
    // needed.
    InstanceProfileVarkaCredentials fresh("cook");
    EXPECT_EQ(FailureOf([&] { fresh.GetCredentials(); }),
              "VarkaServiceException: Unable to retrieve credentials. Message = \"The role was taken away.\".");
    for (const std::string& message : log.Messages())
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("SECRET")));
}

TEST_F(MetadataCredentialsTest, AContainerTaskTriesFiveTimesWithGrowingPauses) {
    platform.environment.variables["Varka_CONTAINER_CREDENTIALS_RELATIVE_URI"] = "/v2/credentials/task";
    Serve("GET", "/v2/credentials/task", CredentialsJson(Now().AddHours(1), "CONTAINER"));
    ContainerTaskCredentials provider;
    EXPECT_EQ(provider.GetCredentials(), ImmutableCredentials("CONTAINER", "SECRET", "TOKEN"));

    machine.Script("/v2/credentials/task", Faults::Status(500), LoopbackServer::UntilHealed);
    ContainerTaskCredentials failing;
    EXPECT_THAT(FailureOf([&] { failing.GetCredentials(); }),
                testing::StartsWith("VarkaServiceException: Unable to retrieve credentials. Message = \"Unable to "
                                    "reach credentials server\"."));
    // One request by the first provider and five by the failing one.
    EXPECT_EQ(machine.Requests("/v2/credentials/task").size(), 6u);
    const std::vector<TimeSpan> pauses = platform.clock.Sleeps();
    ASSERT_EQ(pauses.size(), 4u);
    for (size_t i = 0; i < pauses.size(); ++i) {
        // Shifting 2 left by i gives 2, 4, 8 and 16, so the pauses start at 400, 800, 1600 and
        // 3200 ms. Up to 50 ms more is accepted, as the pauses are not exact.
        const double expected = 200.0 * (2 << i);
        EXPECT_GE(pauses[i].TotalMilliseconds(), expected);
        EXPECT_LE(pauses[i].TotalMilliseconds(), expected + 50);
    }
}

TEST_F(MetadataCredentialsTest, RoleCredentialsThatCannotBeReadAreMarkedFailed) {
    ServeToken();
    // Here the names are split at line breaks, and the last break does not add an empty third
    // role.
    Serve("GET", "/latest/meta-data/roles/security-credentials", "cook\nbroken\n");
    Serve("GET", std::string(RolesPath) + "cook", CredentialsJson(Now().AddHours(1)));
    // One unreadable role must not lose the others: it stays in the list, in its place, with a
    // code and message that describe the failure.
    Serve("GET", std::string(RolesPath) + "broken", "{not json");
    Serve("GET", "/latest/dynamic/instance-identity/document", R"({"region": "eur-west-1"})");

    const auto roles = RoleSecurityCredentials().value();
    ASSERT_EQ(roles.size(), 2u);
    EXPECT_EQ(roles[0].first, "cook");
    EXPECT_EQ(roles[0].second.AccessKeyId, "AKID");
    EXPECT_EQ(roles[1].second.Code, "Failed");
    EXPECT_EQ(roles[1].second.Message, "Could not parse response from metadata service.");
    ASSERT_NE(Region(), nullptr);
    EXPECT_EQ(Region()->SystemName(), "eur-west-1");
}

TEST_F(MetadataCredentialsTest, TheSharedProviderRenewsInTheBackgroundAndStopsWhenDisposed) {
    ServeToken();
    Serve("GET", "/latest/meta-data/roles/security-credentials", "cook");
    machine.Mount("GET", std::string(RolesPath) + "cook", [this](const ServedRequest&) {
        // A slow answer makes it likely that callers arrive while a renewal is still under way.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return HttpResponse{200, {}, CredentialsJson(DateTime::Utc(2030, 1, 1))};
    });

    const std::shared_ptr<DefaultInstanceProfileVarkaCredentials> shared =
        DefaultInstanceProfileVarkaCredentials::Instance();
    EXPECT_EQ(DefaultInstanceProfileVarkaCredentials::Instance(), shared);
    std::vector<std::thread> callers;
    std::atomic<int> answered = 0;
    for (int i = 0; i < 4; ++i) {
        callers.emplace_back([&] {
            for (int call = 0; call < 10; ++call)
                answered += shared->GetCredentials()->AccessKey() == "AKID";
        });
    }
    for (std::thread& caller : callers)
        caller.join();
    // Four threads with ten calls each, and each answer with the right key adds one.
    EXPECT_EQ(answered, 40);

    shared->Dispose();
    // Counted after Dispose has returned. The real wait that follows is five times as long as one
    // answer takes, so a renewal still running would show up as further reads.
    const size_t reads = Reads().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Reads().size(), reads);
    // A disposed provider is not handed out again: Instance makes a new one, which renews by
    // itself and so needs its own Dispose.
    const std::shared_ptr<DefaultInstanceProfileVarkaCredentials> next =
        DefaultInstanceProfileVarkaCredentials::Instance();
    EXPECT_NE(next, shared);
    next->Dispose();
}

} // namespace
