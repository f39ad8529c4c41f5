/*
 * Tests how profiles are found, read and turned into credential providers. Most tests write INI
 * files into the fixture's home folder, read them through SharedCredentialsFile or a lookup built
 * on it, and pass the profile to the factory, which picks a provider by the exact set of options
 * present. The others cover the order in which places are searched, the runtime's own store, and
 * the region and retry settings that fall back on stored profiles. Settings, environment variables
 * and data protection are shared state that a test changes midway, so the order of its steps
 * matters.
 */
#include "varka/credentials/CredentialsTest.h"

#include "varka/config/FallbackSettings.h"
#include "varka/credentials/ProcessVarkaCredentials.h"
#include "varka/credentials/SimpleCredentials.h"
#include "varka/credentials/metadata/URIBasedRefreshingCredentialHelper.h"
#include "varka/credentials/profiles/SharedCredentialsFile.h"
#include "varka/credentials/profiles/VarkaCredentialsFactory.h"
#include "varka/credentials/settings/ProfileManager.h"
#include "varka/credentials/tokens/AssumeRoleCredentials.h"
#include "varka/regions/RegionEndpoint.h"
#include "varka/regions/VarkaRegion.h"

using namespace Varka;
using namespace Varka::VarkaCredentialsFactory;

namespace {

/// Leaves nothing open.
class OpenProtection : public IDataProtection {
public:
    // Returns its input, as Unprotect does, so a stored key reads back unchanged. Having any
    // protection at all is what lets the runtime's own store be used.
    std::string Protect(std::string_view plain) override { return std::string(plain); }
    std::string Unprotect(std::string_view sealed) override { return std::string(sealed); }
};

// Adds to the fixture a writer for the credentials file and a way to look at the concrete provider
// behind a VarkaCredentials pointer.
class ProfilesTest : public CredentialsTest {
protected:
    /// The shared credentials file in the home folder.
    std::filesystem::path WriteCredentials(std::string_view text) const {
        return WriteHomeFile(".varka/credentials", text);
    }

    // Gives null when the provider is of another type, which is how the tests check what the
    // factory made. The pointer does not own the provider, so the shared pointer has to outlive
    // its use.
    template <typename T>
    static const T* As(const std::shared_ptr<VarkaCredentials>& credentials) {
        return dynamic_cast<const T*>(credentials.get());
    }
};

TEST_F(ProfilesTest, AProfileHasATypeOnlyWhenItsOptionsMatchOneRowExactly) {
    using Type = std::optional<CredentialProfileType>;
    // The same options grow step by step below, so each check depends on the fields set before it.
    CredentialProfileOptions options{.AccessKey = "a", .SecretKey = "s"};
    EXPECT_EQ(CredentialProfileTypeDetector::DetectProfileType(options), Type(CredentialProfileType::Basic));
    // An empty token counts as no token, so the type stays Basic.
    options.Token = "";
    EXPECT_EQ(CredentialProfileTypeDetector::DetectProfileType(options), Type(CredentialProfileType::Basic));
    options.Token = "t";
    EXPECT_EQ(CredentialProfileTypeDetector::DetectProfileType(options), Type(CredentialProfileType::Session));
    // Keys, a token and a role together match no row. The detector gives no type instead of
    // picking the nearest one.
    options.RoleUrn = "urn:role";
    EXPECT_EQ(CredentialProfileTypeDetector::DetectProfileType(options), Type());

    const CredentialProfileOptions webIdentity{.RoleUrn = "r", .RoleSessionName = "s", .WebIdentityTokenFile = "/t"};
    EXPECT_EQ(CredentialProfileTypeDetector::DetectProfileType(webIdentity),
              Type(CredentialProfileType::AssumeRoleWithWebIdentitySessionName));
    EXPECT_EQ(CredentialProfileTypeDetector::GetUserFriendlyCredentialType(CredentialProfileType::AssumeRoleMFA),
              "Assume Role");
    // This type has no friendly name, so callers must expect an empty result.
    EXPECT_EQ(
        CredentialProfileTypeDetector::GetUserFriendlyCredentialType(CredentialProfileType::AssumeRoleCredentialSource),
        std::nullopt);
    // Only the type without a session name needs someone to answer for the MFA code; with a
    // session name the same kind of role passes.
    EXPECT_TRUE(IsCallbackRequired(CredentialProfileType::AssumeRoleExternalMFA));
    EXPECT_FALSE(IsCallbackRequired(CredentialProfileType::AssumeRoleMFASessionName));
}

TEST_F(ProfilesTest, TheFactoryMakesTheProviderThatTheOptionsDescribe) {
    const std::filesystem::path file = WriteCredentials(R"(
# Each kind of profile the file can hold.
[keys]
varka_access_key_id = AKKEYS
varka_secret_access_key = SECRET
[session]
varka_access_key_id=AKSESSION
varka_secret_access_key=SECRET
varka_session_token=TOKEN
[process]
credential_process = printf '{"Version": 1, "AccessKeyId": "AKPROCESS", "SecretAccessKey": "s"}'
[web]
role_urn = urn:role/web
web_identity_token_file = /var/run/token
[cook]
role_urn = urn:role/cook
source_profile = keys
external_id = outside
)");
    SharedCredentialsFile shared(file.string());
    // Dereferences the result without a check, so `name` has to be in the file. The store is
    // passed along because a role profile looks up its source profile there.
    const auto make = [&](const std::string& name) {
        return GetVarkaCredentials(*shared.TryGetProfile(name), &shared);
    };

    EXPECT_EQ(make("keys")->GetCredentials(), ImmutableCredentials("AKKEYS", "SECRET"));
    EXPECT_EQ(make("session")->GetCredentials(), ImmutableCredentials("AKSESSION", "SECRET", "TOKEN"));
    EXPECT_EQ(make("process")->GetCredentials(), ImmutableCredentials("AKPROCESS", "s"));
    // Compared by type and not by its credentials, since getting those would call a token service
    // that the test does not have.
    ASSERT_TRUE(As<AssumeRoleWithWebIdentityCredentials>(make("web")));
    EXPECT_EQ(As<AssumeRoleWithWebIdentityCredentials>(make("web"))->WebIdentityTokenFile(), "/var/run/token");

    // Kept in a variable because `assumed` points into it for the rest of the test.
    const std::shared_ptr<VarkaCredentials> cook = make("cook");
    const auto* assumed = As<AssumeRoleVarkaCredentials>(cook);
    ASSERT_TRUE(assumed);
    // The name in source_profile has been resolved through the store to the provider of the [keys]
    // profile.
    EXPECT_EQ(assumed->SourceCredentials()->GetCredentials(), ImmutableCredentials("AKKEYS", "SECRET"));
    EXPECT_EQ(assumed->Options().ExternalId, "outside");
    // Without a session name of its own, the role takes the prefix and the tick count of the corrected clock.
    EXPECT_EQ(assumed->RoleSessionName(),
              std::string(RoleSessionNamePrefix) + std::to_string(platform.clock.UtcNow().Ticks()));
    // A session name that is present but empty is kept as it is. Only an absent one gets the
    // generated default.
    const CredentialProfileOptions emptySessionName{
        .RoleUrn = "urn:role", .RoleSessionName = "", .SourceProfile = "keys"};
    EXPECT_EQ(As<AssumeRoleVarkaCredentials>(GetVarkaCredentials(emptySessionName, &shared))->RoleSessionName(), "");
}

TEST_F(ProfilesTest, CredentialSourcesAreNamedWhateverTheirLetterCase) {
    // The store can be null here, because a credential source is looked up in the environment or
    // on the machine and not in a profile.
    const CredentialProfileOptions fromContainer{.CredentialSource = "taskcontainer", .RoleUrn = "urn:role"};
    EXPECT_EQ(FailureOf([&] { GetVarkaCredentials(fromContainer, nullptr); }),
              "InvalidDataException: Error reading credential source [taskcontainer] for the credential options "
              "provided. ---> InvalidDataException: Container environment variable "
              "Varka_CONTAINER_CREDENTIALS_RELATIVE_URI is not set.");
    // The variable is read when the provider is made, so the same options that failed above now
    // succeed.
    platform.environment.variables["Varka_CONTAINER_CREDENTIALS_RELATIVE_URI"] = "/creds";
    EXPECT_TRUE(As<ContainerTaskCredentials>(
        As<AssumeRoleVarkaCredentials>(GetVarkaCredentials(fromContainer, nullptr))->SourceCredentials()));

    platform.environment.variables["Varka_ACCESS_KEY_ID"] = "a";
    platform.environment.variables["Varka_SECRET_ACCESS_KEY"] = "s";
    const CredentialProfileOptions fromEnvironment{.CredentialSource = "ENVIRONMENT", .RoleUrn = "urn:role"};
    EXPECT_TRUE(As<EnvironmentVariablesVarkaCredentials>(
        As<AssumeRoleVarkaCredentials>(GetVarkaCredentials(fromEnvironment, nullptr))->SourceCredentials()));

    // The shared provider starts renewing at once, and this machine has no metadata to give it.
    LogCapture::AllowError("VM Metadata service");
    LogCapture::AllowError("VM Instance Metadata Service");
    const CredentialProfileOptions fromMachine{.CredentialSource = "VmInstanceMetadata", .RoleUrn = "urn:role"};
    const auto machineRole = GetVarkaCredentials(fromMachine, nullptr);
    // Compares pointers: the role must use the one shared provider, not a second one with a
    // renewal of its own.
    EXPECT_EQ(As<AssumeRoleVarkaCredentials>(machineRole)->SourceCredentials(),
              DefaultInstanceProfileVarkaCredentials::Instance());
    // Stops the renewal that making the shared provider has started.
    DefaultInstanceProfileVarkaCredentials::Instance()->Dispose();

    // "Moon" is not the name of any source, so it is invalid. "7" gets past the reading of the
    // name as a number, and fails only where a provider has to be chosen for it.
    const std::pair<std::string, std::string> unknown[] = {{"Moon", "is invalid."}, {"7", "is not implemented."}};
    for (const auto& [source, message] : unknown) {
        const CredentialProfileOptions options{.CredentialSource = source, .RoleUrn = "urn:role"};
        EXPECT_THAT(FailureOf([&] { GetVarkaCredentials(options, nullptr); }),
                    testing::EndsWith("Credential source [" + source + "] " + message));
        // The Try form turns the same failure into a null pointer.
        EXPECT_EQ(TryGetVarkaCredentials(options, nullptr), nullptr);
    }
}

TEST_F(ProfilesTest, ASourceProfileThatIsMissingOrCyclicalMakesNoProvider) {
    const std::filesystem::path file = WriteCredentials(R"(
[first]
role_urn = urn:role/first
source_profile = second
[second]
role_urn = urn:role/second
source_profile = first
[orphan]
role_urn = urn:role/orphan
source_profile = nobody
[half]
role_urn = urn:role/half
)");
    SharedCredentialsFile shared(file.string());
    // Following the sources goes from first to second and back to first. The factory has to notice
    // the repeated name, as it would otherwise go round without end. The outer message names the
    // step that failed and the innermost one the profile that closes the circle.
    const CredentialProfile first = *shared.TryGetProfile("first");
    EXPECT_THAT(FailureOf([&] { GetVarkaCredentials(first, &shared); }),
                testing::AllOf(testing::StartsWith("InvalidDataException: Error reading source profile [second] for "
                                                   "profile [first]."),
                               testing::EndsWith("Error reading profile [first]: the source profile definition is "
                                                 "cyclical.")));
    EXPECT_EQ(TryGetVarkaCredentials(first, &shared), nullptr);

    const CredentialProfile orphan = *shared.TryGetProfile("orphan");
    // The missing source is reported as the inner cause, while the outer message says which
    // profile asked for it.
    EXPECT_EQ(FailureOf([&] { GetVarkaCredentials(orphan, &shared); }),
              "InvalidDataException: Error reading source profile [nobody] for profile [orphan]. ---> "
              "InvalidDataException: Source profile [nobody] was not found.");
    EXPECT_EQ(TryGetVarkaCredentials(orphan, &shared), nullptr);

    // A role without any source of credentials matches no type. The file still returns such a
    // profile, and the refusal comes only when a provider is to be made.
    EXPECT_EQ(FailureOf([&] { GetVarkaCredentials(*shared.TryGetProfile("half"), &shared); }),
              "InvalidDataException: Credential profile [half] is not valid.  Please ensure the profile contains a "
              "valid combination of properties.");
    EXPECT_EQ(TryGetVarkaCredentials(*shared.TryGetProfile("half"), &shared), nullptr);
}

TEST_F(ProfilesTest, OnlyTheThreeCallbackTypesAreRefusedWhereNoOneCanAnswer) {
    // Built in code and not read from a file, so the source "keys" does not exist anywhere yet.
    CredentialProfile mfa("mfa", {.MfaSerial = "serial", .RoleUrn = "urn:role", .SourceProfile = "keys"});
    // Naming the exception type makes the check stricter, since any other type escapes FailureOf
    // and fails the test. The refusal comes before the source profile is looked up, or the null
    // store would have caused a different error.
    EXPECT_THAT(FailureOf<InvalidOperationException>([&] { GetVarkaCredentials(mfa, nullptr, true); }),
                testing::HasSubstr("The profile [mfa] is an assume role profile that requires an MFA."));
    const CredentialProfileOptions saml{.EndpointName = "corp", .RoleUrn = "urn:role", .UserIdentity = "cook"};
    EXPECT_THAT(FailureOf<InvalidOperationException>([&] { GetVarkaCredentials(saml, nullptr, true); }),
                testing::HasSubstr("The credential options represent FederatedVarkaCredentials that specify a user "
                                   "identity."));
    // Without the last argument the callback check is skipped, and the options get as far as the
    // choice of provider, which has none for federated credentials.
    EXPECT_EQ(FailureOf([&] { GetVarkaCredentials(saml, nullptr); }),
              "InvalidDataException: Federated credentials are not available on this platform.");

    // Needed from here on, because the next call gets past the callback check and does resolve the
    // source profile.
    WriteCredentials("[keys]\nvarka_access_key_id = a\nvarka_secret_access_key = s\n");
    SharedCredentialsFile shared;
    // The session name moves the profile to the type AssumeRoleMFASessionName, which needs no
    // callback, so the same strict call now makes a provider.
    mfa.Options.RoleSessionName = "named";
    EXPECT_TRUE(As<AssumeRoleVarkaCredentials>(GetVarkaCredentials(mfa, &shared, true)));
}

TEST_F(ProfilesTest, TheCredentialsFileWinsOverConfigWhoseProfilesAreNamedAsSuch) {
    // Neither profile has a secret key here, so one that turns up must come from the config file.
    const std::filesystem::path file = WriteCredentials(R"(
[default]
varka_access_key_id = AKFILE
[dev]
varka_access_key_id = AKDEV
)");
    // In the config file a named profile needs the word "profile" before its name, so plain [dev]
    // is ignored while [default] is taken. The gap after that word may be any blanks, here a tab
    // and a space.
    WriteHomeFile(".varka/config", R"(
[default]
varka_access_key_id = AKCONFIG
varka_secret_access_key = SECRETCONFIG
region = eur-west-1
[dev]
varka_secret_access_key = IGNORED
[profile	 dev]
varka_secret_access_key = SECRETDEV
retry_mode = Adaptive
max_attempts = 4
endpoint_discovery_enabled = TRUE
token_service_regional_endpoints = Regional
toolkit_artifact_guid = 0f8fad5b-d9cb-469f-a165-70867728950e
colour = green
)");
    SharedCredentialsFile shared(file.string());
    const CredentialProfile defaults = *shared.TryGetProfile("default");
    // The files are merged setting by setting: the credentials file wins where both have the
    // access key, and the config file fills in the secret key and the region.
    EXPECT_EQ(defaults.Options.AccessKey, "AKFILE");
    EXPECT_EQ(defaults.Options.SecretKey, "SECRETCONFIG");
    EXPECT_EQ(defaults.Region->SystemName(), "eur-west-1");

    const CredentialProfile dev = *shared.TryGetProfile("dev");
    EXPECT_EQ(dev.Options.SecretKey, "SECRETDEV");
    // The values of these settings are read whatever their letter case, as "Adaptive", "TRUE" and
    // "Regional" show.
    EXPECT_EQ(dev.RetryMode, RequestRetryMode::Adaptive);
    EXPECT_EQ(dev.MaxAttempts, 4);
    EXPECT_EQ(dev.EndpointDiscoveryEnabled, true);
    EXPECT_EQ(dev.TokenServiceRegionalEndpoints, RegionalEndpointsMode::Regional);
    EXPECT_EQ(dev.UniqueKey, "0f8fad5b-d9cb-469f-a165-70867728950e");
    // A key that the reader has no field for is kept among the properties instead of being dropped
    // or refused.
    EXPECT_EQ(dev.Properties.GetOr("colour"), "green");
    // The profile points back to the store it came from, so the store has to live as long as the
    // profile is used.
    EXPECT_EQ(dev.CredentialProfileStore, &shared);
}

TEST_F(ProfilesTest, ASettingThatCannotBeReadHidesTheWholeProfile) {
    // The first part is the bad line and the second the log text expected for it. Zero is refused
    // as well, since max_attempts must be positive.
    const std::pair<std::string, std::string> cases[] = {
        {"max_attempts = 0", "Invalid value 0 for max_attempts in profile p. A positive integer is expected."},
        {"retry_mode = eager", "Invalid value eager for retry_mode in profile p. A string legacy/standard/adaptive is "
                               "expected."},
        {"objstore_use_urn_region = yes", "Invalid value yes for objstore_use_urn_region in profile p. A boolean "
                                          "true/false is expected."},
        {"objstore_na_east_1_regional_endpoint = global", "A string regional/legacy is expected."},
        {"toolkit_artifact_guid = 12", "Invalid value 12 for toolkit_artifact_guid in profile p. GUID expected."},
    };
    for (const auto& [line, message] : cases) {
        // Each turn writes the file afresh with valid keys, so the added line is the only reason
        // for the profile to disappear. The reason goes to the log and is not thrown.
        SharedCredentialsFile shared(
            WriteCredentials("[p]\nvarka_access_key_id = a\nvarka_secret_access_key = s\n" + line + "\n").string());
        EXPECT_EQ(shared.TryGetProfile("p"), std::nullopt) << line;
        EXPECT_TRUE(log.Contains(message)) << message;
    }

    // A profile without keys is still found, because its region is useful by itself.
    // CanCreateVarkaCredentials is what tells it from one that can log in.
    SharedCredentialsFile shared(WriteCredentials("[p]\nregion = asia-east-1\n").string());
    const std::optional<CredentialProfile> regionOnly = shared.TryGetProfile("p");
    ASSERT_TRUE(regionOnly);
    EXPECT_FALSE(regionOnly->CanCreateVarkaCredentials());
    EXPECT_EQ(shared.TryGetProfile("absent"), std::nullopt);
}

TEST_F(ProfilesTest, AFileThatIsNotIniIsNamedWithoutQuotingIt) {
    // The second line has no equals sign. It may hold a secret, so the error gives its number and
    // the file but not its text.
    const std::filesystem::path file = WriteCredentials("[p]\nvarka_secret_access_key SECRETVALUE\n");
    // The file is read in the constructor, so a file that is not INI fails there, before any
    // profile is asked for.
    const std::string failure = FailureOf([&] { SharedCredentialsFile shared(file.string()); });
    EXPECT_EQ(failure,
              "InvalidDataException: Line 2 of " + file.string() + " is neither a section, a key nor a comment.");
    // Asking whether a profile can be used answers false for an unreadable file instead of passing
    // the exception on.
    EXPECT_FALSE(StoredProfileVarkaCredentials::CanCreateFrom("p", file.string()));
    for (const std::string& message : log.Messages())
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("SECRETVALUE")));
}

TEST_F(ProfilesTest, TheFileIsFoundInTheGivenPlaceThenTheSettingsThenTheHomeFolders) {
    // The three files hold different access keys, so the key that comes back shows which file was
    // read.
    const std::filesystem::path home =
        WriteCredentials("[default]\nvarka_access_key_id = AKHOME\nvarka_secret_access_key = s\n");
    const std::filesystem::path other = WriteHomeFile(
        "elsewhere/credentials", "[default]\nvarka_access_key_id = AKOTHER\nvarka_secret_access_key = s\n");
    const std::filesystem::path variable =
        WriteHomeFile("variable.ini", "[default]\nvarka_access_key_id = AKVARIABLE\nvarka_secret_access_key = s\n");
    using StoredProfileCredentials::ResolveSharedCredentialFileLocation;

    // The location given is a folder, and the file name "credentials" is added to it.
    EXPECT_EQ(ResolveSharedCredentialFileLocation((Home() / "elsewhere").string()), other.string());
    platform.environment.variables["Varka_SHARED_CREDENTIALS_FILE"] = variable.string();
    EXPECT_EQ(ResolveSharedCredentialFileLocation(""), variable.string());
    // Set while the environment variable is still there, to show that the setting is stronger.
    VarkaConfigs.varkaProfilesLocation = other.string();
    EXPECT_EQ(ResolveSharedCredentialFileLocation(""), other.string());
    // A given location where nothing exists is passed over, and the search goes on with the
    // setting.
    EXPECT_EQ(ResolveSharedCredentialFileLocation((Home() / "missing").string()), other.string());

    // Both stronger places have to be emptied before the file in the home folder can be reached.
    VarkaConfigs.varkaProfilesLocation.clear();
    platform.environment.variables.erase("Varka_SHARED_CREDENTIALS_FILE");
    EXPECT_EQ(ResolveSharedCredentialFileLocation(""), home.string());
    StoredProfileVarkaCredentials stored;
    EXPECT_EQ(stored.GetCredentials()->AccessKey(), "AKHOME");
    EXPECT_EQ(stored.ProfilesLocation(), home.string());
    EXPECT_TRUE(log.Contains("Credentials found using account name default and looking in " + home.string()));

    // With no profile of that name anywhere the constructor throws, so a provider is never left
    // without credentials.
    EXPECT_EQ(FailureOf([] { StoredProfileVarkaCredentials("nobody"); }),
              "ArgumentException: App.config does not contain credentials information. Either add the VarkaAccessKey "
              "and VarkaSecretKey properties or the VarkaProfileName property.");
    // An empty location means the usual search, here ending at the home folder.
    EXPECT_TRUE(StoredProfileVarkaCredentials::IsProfileKnown("default", ""));
    EXPECT_FALSE(StoredProfileVarkaCredentials::IsProfileKnown("nobody", ""));
}

TEST_F(ProfilesTest, WithoutAHomeVariableProfilesComeFromTheAccountsHomeAndNeverTheWorkingFolder) {
    // A working folder with a planted profile that would run a command.
    const std::filesystem::path working = Home() / "working";
    const std::filesystem::path ran = Home() / "ran";
    platform.files.WriteText(working / ".varka" / "credentials",
                             "[default]\ncredential_process = touch '" + ran.string() + "'\n");
    // The working folder belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(working);
    // Replaces all the variables, so nothing else can point to a credentials file. HOME is present
    // but empty, which must count as not set.
    platform.environment.variables = {{"HOME", ""}};

    // The path has to be empty. Joining an empty home with ".varka/credentials" would give a
    // relative path, and that would find the planted file in the working folder.
    EXPECT_EQ(SharedCredentialsFile::DefaultFilePath(), "");
    EXPECT_THROW(StoredProfileVarkaCredentials(), ArgumentException);
    EXPECT_EQ(SharedCredentialsFile().TryGetProfile("default"), std::nullopt);

    const std::filesystem::path account = Home() / "account";
    platform.files.WriteText(account / ".varka" / "credentials",
                             "[default]\nvarka_access_key_id = AKACCOUNT\nvarka_secret_access_key = s\n");
    // The home that the system records for the account takes over when HOME gives nothing.
    platform.environment.accountHome = account.string();
    EXPECT_EQ(SharedCredentialsFile::DefaultFilePath(), (account / ".varka" / "credentials").string());
    EXPECT_EQ(StoredProfileVarkaCredentials().GetCredentials()->AccessKey(), "AKACCOUNT");
    EXPECT_TRUE(log.Contains("Credentials file found in user profile location"));

    std::filesystem::current_path(previous);
    // The planted command would have created this file, so its absence shows that the profile was
    // never used.
    EXPECT_FALSE(std::filesystem::exists(ran));
}

TEST_F(ProfilesTest, TheRuntimesOwnStoreIsAskedFirstWhenItCanKeepSecrets) {
    WriteCredentials("[work]\nvarka_access_key_id = AKFILE\nvarka_secret_access_key = s\n");
    // Has to come before Persist, as the store keeps secrets only when there is a protection for
    // them.
    UserCrypto::SetDataProtection(std::make_shared<OpenProtection>());
    // Uses the name of the profile in the file but another key, so the key shows which of the two
    // answered.
    VarkaCredentialsProfile::Persist("work", "AKSTORE", "s");

    EXPECT_EQ(StoredProfileVarkaCredentials("work").GetCredentials()->AccessKey(), "AKSTORE");
    EXPECT_EQ(CredentialProfileStoreChain().TryGetProfile("work")->Options.AccessKey, "AKSTORE");
    // A location names the file, which then wins.
    EXPECT_EQ(StoredProfileVarkaCredentials("work", (Home() / ".varka").string()).GetCredentials()->AccessKey(),
              "AKFILE");

    // Without a protection the store is skipped even though "work" was saved there, and the file
    // answers for the same name.
    UserCrypto::SetDataProtection(nullptr);
    EXPECT_EQ(StoredProfileVarkaCredentials("work").GetCredentials()->AccessKey(), "AKFILE");
    EXPECT_EQ(CredentialProfileStoreChain().TryGetProfile("work")->Options.AccessKey, "AKFILE");
}

TEST_F(ProfilesTest, TheFallbacksReadTheStoredProfilesAndTheMachinesRegion) {
    WriteHomeFile(".varka/config", "[default]\nregion = asia-south-1\nretry_mode = legacy\nmax_attempts = 7\n");
    // Compares addresses: a region name leads to the one shared RegionEndpoint object, not to a
    // copy.
    EXPECT_EQ(FallbackRegionFactory::GetRegionEndpoint(false), &RegionEndpoint::ASIASouth1);
    const FallbackSettings settings = FallbackSettings::Current();
    EXPECT_EQ(settings.retryMode, RequestRetryMode::Legacy);
    EXPECT_EQ(settings.maxAttempts, 7);

    // The config file is still intact, but one unreadable file makes the chain give nothing for
    // the profile. It does not throw, so the fallbacks can go on to their next source.
    WriteCredentials("[default]\nnot a line of INI\n");
    EXPECT_EQ(CredentialProfileStoreChain().TryGetProfileSettings("default"), std::nullopt);

    Serve("PUT", "/latest/api/token", "token");
    Serve("GET", "/latest/dynamic/instance-identity/document", R"({"region": "afr-south-1"})");
    // The region is taken from the machine's identity document, so the broken credentials file has
    // no effect on it.
    EXPECT_EQ(InstanceProfileVarkaRegion().Region(), &RegionEndpoint::AFRSouth1);
}

} // namespace
