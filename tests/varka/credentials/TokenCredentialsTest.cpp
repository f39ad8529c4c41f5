/*
 * Checks the providers that obtain temporary credentials from a token service, along with the key
 * service, which is loaded in the same way. A test registers a library of factories by assembly
 * and class name; a provider then creates the client through it, and FakeTokenService records its
 * configuration and calls in the log that tokenLog points to. The fixture sets that pointer before
 * a test and clears it afterwards, so no client may be made or called outside that span. Tests
 * that leave out the registration show how a provider fails when the library is absent.
 */
#include "varka/credentials/CredentialsTest.h"

#include "varka/VarkaExceptions.h"
#include "varka/auth/VarkaSigner.h"
#include "varka/credentials/CoreVarkaKeyService.h"
#include "varka/credentials/profiles/VarkaCredentialsFactory.h"
#include "varka/credentials/settings/SettingsStore.h"
#include "varka/credentials/tokens/AssumeRoleCredentials.h"
#include "varka/credentials/tokens/FederatedVarkaCredentials.h"
#include "varka/pipeline/ServiceClientHelpers.h"
#include "varka/regions/RegionEndpoint.h"

using namespace Varka;

namespace {

/// What the registered token service was asked, and how it answers.
struct TokenServiceLog {
    std::vector<std::string> calls;
    std::string region;
    // Starts as true so that finding false later proves that a client was really made with probing
    // switched off.
    bool probesForRegion = true;
    std::optional<std::string> serviceURL;
    std::shared_ptr<VarkaCredentials> credentials;
    std::optional<HttpProxy> proxy;
    // A function and not a value, so that a test can make the service throw.
    std::function<SAMLImmutableCredentials()> samlAnswer;
};

// The factories receive only credentials and a configuration, so the clients find the log through
// this global. It does not own the log, and the clients read it at each call, not once at
// construction.
TokenServiceLog* tokenLog = nullptr;

// One class plays both the token service and the key service, so the same factory can be
// registered under either name.
class FakeTokenService : public VarkaServiceClient,
                         public ICoreVarkaTokenService,
                         public ICoreVarkaTokenService_WebIdentity,
                         public ICoreVarkaTokenService_SAML,
                         public ICoreVarkaKeyService {
public:
    // The base gets a copy of the pointer and the body moves from the parameter only at its end.
    // Moving it in the initializer list would leave the log with a null pointer. The configuration
    // must have a region, because the body dereferences it.
    FakeTokenService(std::shared_ptr<VarkaCredentials> credentials, const ClientConfig& config)
        : VarkaServiceClient("FakeTokenService", config, std::make_shared<VarkaSigner>(), credentials) {
        tokenLog->region = config.RegionEndpoint()->SystemName();
        tokenLog->probesForRegion = config.ProbeForRegionEndpoint();
        tokenLog->serviceURL = config.serviceURL;
        tokenLog->proxy = config.GetWebProxy();
        tokenLog->credentials = std::move(credentials);
    }

    AssumeRoleImmutableCredentials
    CredentialsFromAssumeRoleAuthentication(const std::string& roleUrn, const std::string& sessionName,
                                            const AssumeRoleVarkaCredentialsOptions& options) override {
        // An absent MFA code is written as "-", so the entry keeps its four parts.
        tokenLog->calls.push_back(Format("assume {0} {1} {2} {3}", roleUrn, sessionName, options.ExternalId,
                                         options.MfaTokenCode().value_or("-")));
        return Answer();
    }

    AssumeRoleImmutableCredentials CredentialsFromAssumeRoleWithWebIdentityAuthentication(
        const std::string& token, const std::string& roleUrn, const std::string& sessionName,
        const AssumeRoleWithWebIdentityCredentialsOptions&) override {
        tokenLog->calls.push_back(Format("web {0} {1} {2}", token, roleUrn, sessionName));
        return Answer();
    }

    Task<AssumeRoleImmutableCredentials> CredentialsFromAssumeRoleWithWebIdentityAuthenticationAsync(
        std::string token, std::string roleUrn, std::string sessionName,
        const AssumeRoleWithWebIdentityCredentialsOptions& options) override {
        // Passes through the blocking form with "async " put before the token, so one log shows
        // which form was called: "jwt" is recorded as "web async jwt" followed by the role and
        // session.
        return Task<AssumeRoleImmutableCredentials>::FromResult(
            CredentialsFromAssumeRoleWithWebIdentityAuthentication("async " + token, roleUrn, sessionName, options));
    }

    SAMLImmutableCredentials CredentialsFromSAMLAuthentication(const std::string& endpoint,
                                                               const std::string& authenticationType,
                                                               const std::string& roleUrn, TimeSpan duration,
                                                               const std::optional<NetworkCredential>& user) override {
        // The duration is recorded in minutes and a missing user as "-". The call is logged before
        // the answer is made, so a refused sign-in leaves its entry too.
        tokenLog->calls.push_back(Format("saml {0} {1} {2} {3} {4}", endpoint, authenticationType, roleUrn,
                                         duration.TotalMinutes(), user ? user->userName : "-"));
        return tokenLog->samlAnswer();
    }

    GenerateDataKeyResult GenerateDataKey(const std::string& keyId, const EncryptionContext&,
                                          const std::string& keySpec) override {
        tokenLog->calls.push_back("key " + keyId + " " + keySpec);
        return {"plain", "cipher"};
    }
    // Leaves no entry in the log, which the expected list of calls in the key service test relies
    // on.
    std::string Decrypt(const std::string& blob, const EncryptionContext&) override { return "plain of " + blob; }
    Task<GenerateDataKeyResult> GenerateDataKeyAsync(std::string keyId, EncryptionContext context,
                                                     std::string keySpec) override {
        return Task<GenerateDataKeyResult>::FromResult(GenerateDataKey(keyId, context, keySpec));
    }
    Task<std::string> DecryptAsync(std::string blob, EncryptionContext context) override {
        return Task<std::string>::FromResult(Decrypt(blob, context));
    }
    // Recorded so that tests can tell when, and how often, a provider gives up its client.
    void Dispose() override { tokenLog->calls.push_back("dispose"); }

private:
    // The expiry is fixed at 13:00, so the credentials hold for an hour while the test clock
    // stands at its noon start.
    static AssumeRoleImmutableCredentials Answer() {
        return {ImmutableCredentials("ASSUMED", "secret", "token"), DateTime::Utc(2024, 5, 1, 13)};
    }
};

// Builds a library with one configuration factory and one client factory. The names must be
// exactly those the SDK looks up, since they are the keys of the two maps.
ServiceLibrary FakeLibrary(const std::string& configName, const std::string& clientName) {
    ServiceLibrary library;
    library.configs[configName] = [] {
        auto config = std::make_unique<ClientConfig>();
        config->serverVersion = "tokens";
        return config;
    };
    library.clients[clientName] = [](std::shared_ptr<VarkaCredentials> credentials, const ClientConfig& config) {
        return std::make_shared<FakeTokenService>(std::move(credentials), config);
    };
    return library;
}

/// Seals nothing, but is there.
class PlainProtection : public IDataProtection {
public:
    // Returns its input unchanged: what the tests need is that some protection is installed, so
    // that the store keeps their data, not that the data is hidden.
    std::string Protect(std::string_view plain) override { return std::string(plain); }
    std::string Unprotect(std::string_view sealed) override { return std::string(sealed); }
};

class TokenCredentialsTest : public CredentialsTest {
protected:
    // The body runs after the member log is constructed, so taking its address here is sound.
    // Tests may replace the default SAML answer, which signs in the subject "cook" until 13:00.
    TokenCredentialsTest() {
        tokenLog = &calls;
        calls.samlAnswer = [] {
            return SAMLImmutableCredentials{ImmutableCredentials("FEDERATED", "s", "t"), DateTime::Utc(2024, 5, 1, 13),
                                            "cook"};
        };
    }
    // The log is destroyed right after this, so the pointer must not outlive it.
    ~TokenCredentialsTest() override { tokenLog = nullptr; }

    // Called by the tests that need a working service, and before they ask for credentials, since
    // the library is looked up when they are generated.
    void RegisterTokenService() {
        VarkaConfigs.appId = "tarnia";
        ServiceClientHelpers::RegisterAssembly(
            std::string(TokenService::AssemblyName),
            FakeLibrary(std::string(TokenService::ConfigClassName), std::string(TokenService::ClientClassName)));
    }

    // Without a user the sign-in has no identity to ask about. A profile name, when given, becomes
    // the name under which the session is kept.
    std::shared_ptr<FederatedVarkaCredentials> Federated(std::optional<std::string> user, std::string profile = {}) {
        auto options = std::make_shared<FederatedVarkaCredentialsOptions>();
        options->SetUserIdentity(std::move(user));
        options->SetProfileName(std::move(profile));
        return std::make_shared<FederatedVarkaCredentials>(
            std::make_shared<SAMLEndpoint>("corp", "https://sso.example/adfs", SAMLAuthenticationType::Negotiate),
            "urn:role/cook", options);
    }

    TokenServiceLog calls;
};

TEST_F(TokenCredentialsTest, WithoutTheTokenLibraryEveryGenerationSaysSo) {
    // The token file must exist, or the web identity provider would fail on reading it before it
    // came to look for the library.
    const std::string tokenFile = WriteHomeFile("token", "jwt").string();
    // All three providers are built without complaint; the missing library shows only when
    // credentials are asked for.
    AssumeRoleVarkaCredentials assumed(std::make_shared<BasicVarkaCredentials>("a", "s"), "urn:role", "session");
    AssumeRoleWithWebIdentityCredentials web(tokenFile, "urn:role", "");
    const std::shared_ptr<FederatedVarkaCredentials> federated = Federated(std::nullopt);

    const std::string missing = "InvalidOperationException: Assembly VarkaSDK.SecurityToken could not be found or "
                                "loaded. This assembly must be available at runtime to use ";
    LogCapture::ExpectError("Assembly VarkaSDK.SecurityToken could not be found or loaded.");
    EXPECT_THAT(FailureOf([&] { assumed.GetCredentials(); }),
                testing::StartsWith(missing + "Varka.Runtime.AssumeRoleVarkaCredentials. ---> VarkaClientException: "
                                              "Failed to load assembly."));
    EXPECT_THAT(FailureOf([&] { web.GetCredentials(); }),
                testing::StartsWith(missing + "Varka.Runtime.AssumeRoleVarkaCredentials."));
    EXPECT_THAT(FailureOf([&] { federated->GetCredentials(); }), testing::StartsWith(missing + "this profile class."));
}

TEST_F(TokenCredentialsTest, AssumedRolesAskTheRegisteredServiceInTheConfiguredRegion) {
    RegisterTokenService();
    // Set only to show that it does not leak into the token client's configuration, which is
    // checked to have no service URL.
    VarkaConfigs.serviceURL = "https://backend.example";
    const auto source = std::make_shared<BasicVarkaCredentials>("a", "s");
    AssumeRoleVarkaCredentialsOptions options;
    options.ExternalId = "outside";
    options.MfaSerialNumber = "mfa-1";
    // Supplies the code when the service asks for it; the recorded call ends in 123456, so the
    // callback was really consulted.
    options.MfaTokenCodeCallback = [] { return std::string("123456"); };
    AssumeRoleVarkaCredentials assumed(source, "urn:role/cook", "lunch", options);

    EXPECT_EQ(assumed.GetCredentials(), ImmutableCredentials("ASSUMED", "secret", "token"));
    EXPECT_THAT(calls.calls, testing::ElementsAre("assume urn:role/cook lunch outside 123456"));
    EXPECT_EQ(calls.region, "na-east-1");
    // The token service is reached by its region, never at the backend's address, and the region is not probed.
    EXPECT_EQ(calls.serviceURL, std::nullopt);
    EXPECT_FALSE(calls.probesForRegion);
    // Compares pointers, so the service must have been given the very same credentials object as
    // the source.
    EXPECT_EQ(calls.credentials, source);
    EXPECT_TRUE(log.Contains("New credentials created for assume role that expire at 2024-05-01T13:00:00.0000000Z"));

    // The cached credentials are still valid, so without the clearing no new client would be made
    // and the region would stay as it was. The new region in the log shows that it is read at each
    // generation and not fixed when the provider is built.
    VarkaConfigs.varkaRegion = "eur-west-1";
    assumed.ClearCredentials();
    assumed.GetCredentials();
    EXPECT_EQ(calls.region, "eur-west-1");
    // Setting a region and then null brings probing back, so an earlier choice does not leave it
    // switched off.
    ClientConfig regionless;
    regionless.SetRegionEndpoint(&RegionEndpoint::NAEast1);
    regionless.SetRegionEndpoint(nullptr);
    EXPECT_TRUE(regionless.ProbeForRegionEndpoint());

    // A serial number without a callback is accepted when set and rejected when the code is
    // requested.
    AssumeRoleVarkaCredentialsOptions noCallback;
    noCallback.MfaSerialNumber = "mfa-1";
    EXPECT_THAT(FailureOf([&] { noCallback.MfaTokenCode(); }),
                testing::HasSubstr("The MfaSerialNumber has been set but the MfaTokenCodeCallback hasn't."));
}

TEST_F(TokenCredentialsTest, AWebIdentityIsReadFromItsFileWhichMayAppearLate) {
    RegisterTokenService();
    const std::filesystem::path tokenFile = Home() / "token";
    AssumeRoleWithWebIdentityCredentials web(tokenFile.string(), "urn:role/cook", "");

    // The file does not exist yet. Errors about it are allowed in the log but not required.
    LogCapture::AllowError("could not be found");
    // The inner call reads the missing file directly to learn the platform's own message, path
    // included. Its type name is cut off because the literal before it already ends with
    // "FileNotFoundException: ", and otherwise it would appear twice.
    EXPECT_EQ(FailureOf([&] { web.GetCredentials(); }),
              "InvalidOperationException: A token could not be loaded from the WebIdentityTokenFile. ---> "
              "FileNotFoundException: " +
                  FailureOf<FileNotFoundException>([&] {
                      platform.files.ReadText(tokenFile);
                  }).substr(std::string_view("FileNotFoundException: ").size()));
    // The reads are retried after waits of 100, 400 and 1000 milliseconds, a second and a half in
    // all, which the test clock records.
    EXPECT_THAT(platform.clock.Sleeps(),
                testing::ElementsAre(TimeSpan::FromMilliseconds(100), TimeSpan::FromMilliseconds(400),
                                     TimeSpan::FromMilliseconds(1000)));

    // The same provider object now succeeds, so an earlier failure is not remembered.
    platform.files.WriteText(tokenFile, "jwt");
    EXPECT_EQ(web.GetCredentials(), ImmutableCredentials("ASSUMED", "secret", "token"));
    // Without this the asynchronous call would be answered from the cache and never reach the
    // service.
    web.ClearCredentials();
    web.GetCredentialsAsync().Result();
    // The order of entries matters: the first call, then "dispose" at index 1, then the second
    // call at index 2. A client therefore serves one generation and is given up before the next
    // begins.
    EXPECT_EQ(calls.calls.at(0), "web jwt urn:role/cook " + web.RoleSessionName());
    EXPECT_EQ(calls.calls.at(2), "web async jwt urn:role/cook " + web.RoleSessionName());
    EXPECT_EQ(calls.calls.at(1), "dispose");
    EXPECT_THROW(AnonymousVarkaCredentials().GetCredentials(), NotSupportedException);
}

TEST_F(TokenCredentialsTest, WebIdentitySessionNamesFollowThePattern) {
    const std::string file = (Home() / "token").string();
    // The accepted names cover both ends of the length range, 2 and 64 characters, and the
    // punctuation that is allowed.
    for (const std::string& name : std::vector<std::string>{"ab", "a_b+c=d,e.f@g-h", std::string(64, 'x')})
        EXPECT_EQ(AssumeRoleWithWebIdentityCredentials(file, "urn:role", name).RoleSessionName(), name);
    // One character is too short and 65 are too many; a space and a slash fail by their character
    // alone. The name is streamed so that a failure tells which case it was.
    for (const std::string& name : std::vector<std::string>{"a", "a b", "a/b", std::string(65, 'x')})
        EXPECT_THROW(AssumeRoleWithWebIdentityCredentials(file, "urn:role", name), ArgumentOutOfRangeException) << name;

    // An empty name is replaced by a generated one of 36 characters. Two providers with different
    // roles get the same, so it belongs to the process and not to the provider.
    const std::string processName = AssumeRoleWithWebIdentityCredentials(file, "urn:role", "").RoleSessionName();
    EXPECT_EQ(AssumeRoleWithWebIdentityCredentials(file, "urn:other", "").RoleSessionName(), processName);
    EXPECT_EQ(processName.size(), 36u);

    // A relative path is refused at construction with a different exception from an empty one,
    // which counts as missing.
    EXPECT_THROW(AssumeRoleWithWebIdentityCredentials("token", "urn:role", ""), ArgumentException);
    EXPECT_THROW(AssumeRoleWithWebIdentityCredentials("", "urn:role", ""), ArgumentNullException);
    EXPECT_THROW(AssumeRoleWithWebIdentityCredentials(file, "", ""), ArgumentNullException);

    // This assignment replaces the whole map, so HOME has to be given again along with the three
    // values under test.
    platform.environment.variables = {{"HOME", Home().string()},
                                      {"Varka_WEB_IDENTITY_TOKEN_FILE", file},
                                      {"Varka_ROLE_URN", "urn:env"},
                                      {"Varka_ROLE_SESSION_NAME", "from-env"}};
    const auto fromEnvironment = AssumeRoleWithWebIdentityCredentials::FromEnvironmentVariables();
    EXPECT_EQ(fromEnvironment->RoleUrn(), "urn:env");
    EXPECT_EQ(fromEnvironment->RoleSessionName(), "from-env");
}

TEST_F(TokenCredentialsTest, AFederatedUserIsAskedAgainOnlyWhenTheirSignInFails) {
    RegisterTokenService();
    const std::shared_ptr<FederatedVarkaCredentials> federated = Federated("cook@corp");
    // Records what each prompt was told about the one before it.
    std::vector<bool> previousFailed;
    federated->Options().SetCredentialRequestCallback([&](const CredentialRequestCallbackArgs& args) {
        previousFailed.push_back(args.PreviousAuthenticationFailed);
        throw FederatedAuthenticationFailureException("Wrong password.");
        // Never reached, but it gives the lambda its return type. Without a return statement the
        // type would be void, and the lambda could not serve as a callback that returns an
        // optional.
        return std::optional<NetworkCredential>();
    });
    EXPECT_EQ(FailureOf([&] { federated->GetCredentials(); }),
              "VarkaClientException: Unable to generate temporary credentials");
    // Three prompts are made before the provider gives up. The first has no failure behind it, and
    // the next two are told that the previous one failed.
    EXPECT_THAT(previousFailed, testing::ElementsAre(false, true, true));

    // An empty answer means that the user cancelled, which ends the attempt with its own exception
    // and not as a failed sign-in.
    federated->Options().SetCredentialRequestCallback(
        [](const CredentialRequestCallbackArgs&) { return std::optional<NetworkCredential>(); });
    EXPECT_EQ(FailureOf([&] { federated->GetCredentials(); }),
              "FederatedAuthenticationCancelledException: User cancelled credential request.");

    // The caller's own state and proxy reach the callback and the sign-in service.
    federated->Options().SetCustomCallbackState(std::string("kitchen"));
    federated->Options().SetProxySettings(HttpProxy{.url = "http://proxy:8080"});
    std::string state;
    federated->Options().SetCredentialRequestCallback([&](const CredentialRequestCallbackArgs& args) {
        state = std::any_cast<std::string>(args.CustomState);
        // Dereferencing the identity requires one to be set, as "cook@corp" is here; an empty
        // optional would be undefined behaviour.
        return std::optional<NetworkCredential>({*args.UserIdentity, "password", ""});
    });
    // The trailing return type is needed because a body that only throws would otherwise be
    // deduced as void.
    calls.samlAnswer = []() -> SAMLImmutableCredentials { throw FederatedAuthenticationFailureException("Refused."); };
    LogCapture::ExpectError("Credential generation from SAML authentication failed.");
    EXPECT_EQ(FailureOf([&] { federated->GetCredentials(); }),
              "VarkaClientException: Credential generation from SAML authentication failed. ---> "
              "FederatedAuthenticationFailureException: Refused.");
    // A single entry, for two reasons: the earlier attempts ended in the callback and never
    // reached the service, and a refusal by the service itself is passed on without another
    // prompt. The 60 is the requested duration in minutes.
    EXPECT_THAT(calls.calls,
                testing::ElementsAre("saml https://sso.example/adfs Negotiate urn:role/cook 60 cook@corp"));
    EXPECT_EQ(state, "kitchen");
    // Asserted and not just expected, because the next line dereferences it.
    ASSERT_TRUE(calls.proxy);
    EXPECT_EQ(calls.proxy->url, "http://proxy:8080");
}

TEST_F(TokenCredentialsTest, FederatedSessionsAreKeptByProfileNameOrByEndpointRoleAndUser) {
    RegisterTokenService();
    // Installed first, so that sessions can be stored and found again by a later provider.
    UserCrypto::SetDataProtection(std::make_shared<PlainProtection>());
    // Without a profile name the session is named after endpoint, role and user. A missing user
    // leaves the final comma, so the name still has three parts.
    EXPECT_EQ(Federated(std::nullopt)->RoleSessionName(), "corp,urn:role/cook,");
    EXPECT_EQ(Federated("cook@corp")->RoleSessionName(), "corp,urn:role/cook,cook@corp");

    EXPECT_EQ(Federated(std::nullopt, "work")->GetCredentials(), ImmutableCredentials("FEDERATED", "s", "t"));
    // Looks the session up by profile name, apart from any provider, to show that it was stored
    // outside the one that obtained it.
    const std::optional<SAMLImmutableCredentials> kept = SAMLRoleSessionManager::TryGetRoleSession("work");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->subject, "cook");

    // A new provider of the same profile takes the kept session without signing in.
    EXPECT_EQ(Federated(std::nullopt, "work")->GetCredentials(), ImmutableCredentials("FEDERATED", "s", "t"));
    // Still one sign-in after two providers, so the second took the stored session.
    EXPECT_EQ(calls.calls.size(), 1u);

    // The session runs out at 13:00 and the clock now stands at 14:00, so the stored copy is
    // passed over with a message in the log.
    platform.clock.Advance(TimeSpan::FromHours(2));
    EXPECT_FALSE(SAMLRoleSessionManager::TryGetRoleSession("work"));
    EXPECT_TRUE(log.Contains("Skipping serialized credentials due to expiry."));

    EXPECT_EQ(FailureOf([] { SAMLEndpoint("", "https://sso.example"); }), "ArgumentException: Name is null or empty.");
    // Only the scheme differs from an acceptable address, so it is the lack of Https that is
    // refused here.
    EXPECT_EQ(FailureOf([] { SAMLEndpoint("corp", "http://sso.example"); }),
              "ArgumentException: EndpointUri is not Https protocol.");
    EXPECT_EQ(FailureOf([] { SAMLEndpointManager::GetEndpoint("corp"); }),
              "VarkaClientException: There is no SAML endpoint registered with name corp.");
}

TEST_F(TokenCredentialsTest, ASAMLProfileTakesItsEndpointFromTheStore) {
    UserCrypto::SetDataProtection(std::make_shared<PlainProtection>());
    // Each call saves a fresh collection with the single endpoint "corp", so the second
    // registration below takes the place of the first.
    const auto registerEndpoint = [](const std::string& authenticationType) {
        Settings::SettingsCollection endpoints;
        Settings::ObjectSettings& corp = endpoints.NewObjectSettings("corp");
        corp.Set(SettingsConstants::EndpointField, "https://sso.example/adfs");
        corp.Set(SettingsConstants::AuthenticationTypeField, authenticationType);
        Settings::PersistenceManager::Instance().SaveSettings(SettingsConstants::SAMLEndpoints, endpoints);
    };
    // Written in lower case on purpose: reading it back must still give the Digest type.
    registerEndpoint("digest");
    CredentialProfile profile("federation", {.EndpointName = "corp", .RoleUrn = "urn:role/cook"});
    profile.Region = &RegionEndpoint::EURWest2;

    const auto credentials = VarkaCredentialsFactory::GetVarkaCredentials(profile, nullptr);
    // The factory returns a general credentials type. The pointer form of the cast gives null for
    // any other class, which the assertion turns into a clean stop before the checks use it.
    const auto* federated = dynamic_cast<const FederatedVarkaCredentials*>(credentials.get());
    ASSERT_TRUE(federated);
    EXPECT_EQ(federated->Endpoint().AuthenticationType(), SAMLAuthenticationType::Digest);
    EXPECT_EQ(federated->Options().ProfileName(), "federation");
    // Compares addresses, so the options must refer to the predefined region itself. The profile's
    // region has travelled into the options.
    EXPECT_EQ(federated->Options().TokenServiceRegion(), &RegionEndpoint::EURWest2);
    // The profile's name is used for the session, in place of the name built from endpoint, role
    // and user.
    EXPECT_EQ(federated->RoleSessionName(), "federation");

    // Saving accepts the unknown type without complaint; the error comes when the endpoint is
    // read, with the cause kept inside it.
    registerEndpoint("telepathy");
    EXPECT_EQ(FailureOf([] { SAMLEndpointManager::GetEndpoint("corp"); }),
              "VarkaClientException: Error reading A SAML endpoint with name corp. ---> FormatError: telepathy is not "
              "an authentication type.");
}

TEST_F(TokenCredentialsTest, TheKeyServiceIsMadeOnFirstUseFromAnExistingClient) {
    VarkaConfigs.appId = "tarnia";
    ClientConfig config;
    // Needed before the client is built, because its constructor reads the region's name.
    config.SetRegionEndpoint(&RegionEndpoint::GetBySystemName("na-east-1"));
    config.serverVersion = "game";
    // Building the existing client writes to the log, so that is diverted here and the pointer set
    // back afterwards. What appears in the fixture's log then comes from the client that the key
    // service makes.
    TokenServiceLog unused;
    tokenLog = &unused;
    const auto existing = std::make_shared<FakeTokenService>(std::make_shared<BasicVarkaCredentials>("a", "s"), config);
    tokenLog = &calls;

    // Succeeds although the library is not registered yet, since the client is not made until it
    // is used.
    CoreVarkaKeyService keys(existing, "client-side encryption");
    const std::string missing = "InvalidOperationException: Error instantiating "
                                "Varka.KeyManagementService.VarkaKeyManagementServiceClient from assembly "
                                "VarkaSDK.KeyManagementService.  The assembly and class must be available at runtime "
                                "in order to use client-side encryption.";
    // Both the blocking and the asynchronous form meet the missing library with the same message,
    // which ends with the purpose given to the constructor.
    EXPECT_THAT(FailureOf([&] { keys.GenerateDataKey("key-1", {}, "AES_256"); }), testing::StartsWith(missing));
    EXPECT_THAT(FailureOf([&] { keys.DecryptAsync("blob", {}).Result(); }), testing::StartsWith(missing));

    // Registered after two failures, so the calls that follow also show that a failed attempt does
    // not stop a later one.
    ServiceClientHelpers::RegisterAssembly(std::string(CoreVarkaKeyService::AssemblyName),
                                           FakeLibrary("Varka.KeyManagementService.VarkaKeyManagementServiceConfig",
                                                       std::string(CoreVarkaKeyService::ClassName)));
    EXPECT_EQ(keys.GenerateDataKey("key-1", {}, "AES_256").KeyCiphertext, "cipher");
    EXPECT_EQ(keys.DecryptAsync("blob", {}).Result(), "plain of blob");
    EXPECT_EQ(keys.GenerateDataKeyAsync("key-2", {}, "AES_128").Result().KeyCiphertext, "cipher");
    // The new client works with the existing client's credentials, compared here as pointers.
    EXPECT_EQ(calls.credentials, existing->GetCredentials());

    // Two calls must give one "dispose" in the log, so a repeated disposal does nothing more.
    keys.Dispose();
    keys.Dispose();
    // One "dispose" at the very end also shows that the client is kept between calls, unlike the
    // web identity provider's, which is given up after a generation.
    EXPECT_THAT(calls.calls, testing::ElementsAre("key key-1 AES_256", "key key-2 AES_128", "dispose"));
    EXPECT_THROW(keys.Decrypt("blob", {}), ObjectDisposedException);
    // Never used, so it has made no client and has nothing to dispose of: the log stays at three
    // entries.
    CoreVarkaKeyService untouched(existing, "nothing");
    untouched.Dispose();
    EXPECT_EQ(calls.calls.size(), 3u);
}

} // namespace
