/*
 * Checks how a region, and the settings that are looked up in the same way, are found. A catalogue
 * turns region and service names into hosts, a finder reads a region back out of a host, and
 * single providers ask the application's configuration, the environment, a stored profile or the
 * metadata service. Factories try such providers in turn and keep the first answer in static
 * state, so a test has to call Reset before it expects changed sources to count. The fixture
 * points the metadata address at the loopback server and collects log lines for comparison.
 */
#include "varka/BackendTest.h"

#include "varka/config/FallbackSettings.h"
#include "varka/credentials/metadata/VMInstanceMetadata.h"
#include "varka/diagnostics/Logger.h"
#include "varka/regions/RegionEndpoint.h"
#include "varka/regions/RegionFinder.h"
#include "varka/regions/VarkaRegion.h"

using namespace Varka;
using testing::ElementsAre;

namespace {

/// Profiles held in memory, as the shared credentials file would give them.
class ProfileTable : public IProfileSettingsSource {
public:
    // An unknown profile gives no value, whereas a known one may come back with its fields unset.
    // The providers report these two cases with different messages.
    std::optional<ProfileSettings> TryGetProfileSettings(const std::string& profileName) const override {
        const auto found = profiles.find(profileName);
        return found == profiles.end() ? std::nullopt : std::optional(found->second);
    }

    std::map<std::string, ProfileSettings> profiles;
};

class RegionsTest : public BackendTest {
protected:
    // The listeners keep a pointer to this fixture and write into its lines, so both must be
    // registered under a name by which the destructor can take them out again.
    RegionsTest() {
        // The stand-in answers 404 to the metadata service's paths until a test mounts them.
        CredentialServices.instanceMetadata = server.Url();
        VarkaConfigs.loggingConfig.logTo = SystemDiagnostics;
        for (const char* source : {"RegionFinder", "FallbackSettings"})
            Logger::AddTraceListener(source,
                                     {"test", [this](LogLevel, const std::string& line) { lines.push_back(line); }});
    }
    // Without this, a later test that logs would call a listener whose fixture no longer exists.
    ~RegionsTest() override {
        for (const char* source : {"RegionFinder", "FallbackSettings"})
            Logger::RemoveTraceListener(source, "test");
    }

    std::shared_ptr<ProfileTable> InstallProfiles() {
        auto table = std::make_shared<ProfileTable>();
        // The shared setting and the caller hold the same table. Tests can therefore fill in
        // profiles through the returned pointer after it has been installed, and the table
        // outlives that pointer.
        ProfileSettingsSources::SetShared(table);
        return table;
    }

    // Holds the lines of both log sources in the order in which they were written.
    std::vector<std::string> lines;
};

// Gives the message of an InvalidOperationException thrown by the call. Other exceptions pass
// through and fail the test, and a call that succeeds gives a text that matches none of the
// expected messages.
std::string FailureOf(const std::function<void()>& make) {
    try {
        make();
    } catch (const InvalidOperationException& error) {
        return error.Message();
    }
    return "(no failure)";
}

TEST_F(RegionsTest, EachNameHasOneRegionObject) {
    EXPECT_EQ(&RegionEndpoint::GetBySystemName("NA-EAST-1"), &RegionEndpoint::NAEast1);
    EXPECT_EQ(RegionEndpoint::AFRSouth1.DisplayName(), "Africa South 1");
    // A name outside the catalogue still gets a lasting object. The second lookup, in capitals,
    // must return that same object, or comparing regions by address would fail.
    const RegionEndpoint& unlisted = RegionEndpoint::GetBySystemName("xx-moon-1");
    EXPECT_EQ(unlisted.DisplayName(), "Unknown");
    EXPECT_EQ(&RegionEndpoint::GetBySystemName("XX-MOON-1"), &unlisted);

    EXPECT_EQ(RegionEndpoint::GetRegionEndpointOverride(RegionEndpoint::NAEast1Regional), &RegionEndpoint::NAEast1);
    // An ordinary region has no override and gives a null pointer, so callers must test for it.
    EXPECT_EQ(RegionEndpoint::GetRegionEndpointOverride(RegionEndpoint::NAEast1), nullptr);
}

TEST_F(RegionsTest, TheCatalogueGivesEveryRegionItsServiceHosts) {
    struct Case {
        // A reference is enough because region objects stay in place once they have been looked
        // up, as the unlisted one in the last case does.
        const RegionEndpoint& region;
        const char* service;
        bool dualStack;
        RegionEndpoint::Endpoint expected;
    };
    // The expected values are host, signing region and signature version, with empty text where
    // the catalogue says nothing. For dual stack a label is put between service and region, giving
    // queue.dualstack.eur-west-1. The objstore host in na-east-1 carries no region label. The
    // unlisted fe-far-9 still gets the varka-fe.example suffix, so the partition is found from the
    // form of the name.
    const Case cases[] = {
        {RegionEndpoint::EURWest1, "queue", false, {"queue.eur-west-1.varka.example", "", ""}},
        {RegionEndpoint::EURWest1, "queue", true, {"queue.dualstack.eur-west-1.varka.example", "", ""}},
        {RegionEndpoint::FENorth1, "queue", false, {"queue.fe-north-1.varka-fe.example", "", ""}},
        {RegionEndpoint::NAEast1, "objstore", false, {"objstore.varka.example", "", ""}},
        {RegionEndpoint::NAEast1Regional, "tokens", false, {"tokens.na-east-1.varka.example", "na-east-1", "4"}},
        {RegionEndpoint::ASIASouth1, "legacydb", false, {"legacydb.asia-south-1.varka.example", "", "2"}},
        {RegionEndpoint::GetBySystemName("fe-far-9"), "queue", false, {"queue.fe-far-9.varka-fe.example", "", ""}},
    };
    for (const Case& c : cases) {
        const RegionEndpoint::Endpoint endpoint = c.region.GetEndpointForService(c.service, c.dualStack);
        EXPECT_EQ(endpoint.hostname, c.expected.hostname) << c.region.SystemName();
        EXPECT_EQ(endpoint.authRegion, c.expected.authRegion) << c.region.SystemName();
        EXPECT_EQ(endpoint.signatureVersionOverride, c.expected.signatureVersionOverride) << c.region.SystemName();
    }
    // The first flag selects plain http and the second, left false, would ask for dual stack.
    // Unlike the host above, the result is a full address with a closing slash.
    EXPECT_EQ(ClientConfig::GetUrl(RegionEndpoint::EURWest1, "queue", true, false),
              "http://queue.eur-west-1.varka.example/");
}

TEST_F(RegionsTest, ADefinitionFileReplacesTheCatalogue) {
    const std::filesystem::path file = platform.DataFolder() / "endpoints.json";
    // The pattern accepts any region name, so eur-west-1 gets a host under the new suffix although
    // the file does not list it.
    platform.files.WriteText(file, R"({"partitions": [{"dnsSuffix": "other.example", "regionRegex": "^.*$",
        "regions": {"zz-one-1": {"description": "Zed One"}}, "services": {}}]})");
    // Region objects that already exist must follow the new setting, so hosts cannot be fixed when
    // those objects are created.
    VarkaConfigs.endpointDefinition = file.string();
    EXPECT_EQ(RegionEndpoint::EURWest1.GetEndpointForService("queue").hostname, "queue.eur-west-1.other.example");
    EXPECT_EQ(RegionEndpoint::GetBySystemName("zz-one-1").DisplayName(), "Zed One");

    // The setting may name a file that is not there yet, since it is written on the next line. Its
    // content is judged at the lookup, which throws because partitions is a number and not a list.
    VarkaConfigs.endpointDefinition = (platform.DataFolder() / "broken.json").string();
    platform.files.WriteText(platform.DataFolder() / "broken.json", R"({"partitions": 3})");
    EXPECT_THROW(RegionEndpoint::EURWest1.GetEndpointForService("queue"), InvalidDataException);
}

TEST_F(RegionsTest, TheFinderReadsTheRegionOutOfAHost) {
    // An empty endpoint gives the default region, and the label na-gov stands for na-gov-west-1.
    // Accelerated hosts name no region unless one follows the objstore-accelerate label; a region
    // in front of it does not count, and the answer is then no value instead of the default.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"", "na-east-1"},
        {"https://queue.eur-west-1.varka.example/path", "eur-west-1"},
        {"queue.abc-eur-west-1.varka.example", "eur-west-1"},
        {"HTTPS://QUEUE.NA-GOV.varka.example:8443", "na-gov-west-1"},
        {"bucket.objstore-accelerate.varka.example", std::nullopt},
        {"bucket.objstore-accelerate.eur-west-1.varka.example", "eur-west-1"},
        {"eur-west-1.objstore-accelerate.varka.example", std::nullopt},
    };
    for (const auto& [endpoint, region] : cases)
        EXPECT_EQ(RegionFinder::FindRegion(endpoint), region) << endpoint;
    // Neither the default for an empty endpoint nor the missing region of an accelerated host is
    // logged. This also means that the lines compared below come from the next two lookups alone.
    EXPECT_TRUE(lines.empty());

    // No region is called eur-mars-7x, so the search falls back to the part that has the form of a
    // region name and drops the trailing letter.
    EXPECT_EQ(RegionFinder::FindRegion("https://queue.eur-mars-7x.varka.example"), "eur-mars-7");
    EXPECT_EQ(RegionFinder::FindRegion("https://queue.example.com"), "na-east-1");
    // Each of the two lookups logs two lines. The first misses the exact match and then reports
    // the fuzzy one; the second misses both and ends at the default na-east-1.
    EXPECT_THAT(lines, ElementsAre("Unable to find exact matched region in endpoint queue.eur-mars-7x.varka.example",
                                   "eur-mars-7 fuzzy region found in endpoint queue.eur-mars-7x.varka.example",
                                   "Unable to find exact matched region in endpoint queue.example.com",
                                   "Unable to find fuzzy matched region in endpoint queue.example.com"));
}

TEST_F(RegionsTest, EachProviderFindsItsRegionOrSaysWhyNot) {
    // The providers do their search while being constructed, so a missing region shows up as an
    // exception from the constructor and an existing object has a region.
    EXPECT_EQ(FailureOf([] { AppConfigVarkaRegion(); }),
              "The application's configuration files hold no region information.");
    VarkaConfigs.varkaRegion = "asia-east-1";
    EXPECT_EQ(AppConfigVarkaRegion().Region(), &RegionEndpoint::ASIAEast1);

    EXPECT_EQ(FailureOf([] { EnvironmentVariableVarkaRegion(); }),
              "The environment variable Varka_REGION was not set with Varka region data.");
    platform.environment.variables["Varka_REGION"] = "eur-west-2";
    EXPECT_EQ(EnvironmentVariableVarkaRegion().Region(), &RegionEndpoint::EURWest2);

    // This table is handed to the provider directly and is not installed as the shared source.
    ProfileTable table;
    table.profiles["default"] = {};
    table.profiles["far"] = {.region = "fe-north-1"};
    // The messages name the store by its C++ class, namespace included, so renaming ProfileTable
    // changes the expected texts.
    const std::string store = "(anonymous namespace)::ProfileTable";
    EXPECT_EQ(FailureOf([&] { ProfileVarkaRegion(table, "none"); }),
              "Unable to find a profile named 'none' in store " + store);
    // The braces matter: with parentheses, the statement would declare a new variable called table
    // instead of building a provider from the existing one.
    EXPECT_EQ(FailureOf([&] { ProfileVarkaRegion{table}; }),
              "There is no Region set in the profile named 'default' in store " + store);
    EXPECT_EQ(ProfileVarkaRegion(table, "far").Region(), &RegionEndpoint::FENorth1);
    // The variable chooses the profile when the caller names none. In the call above, "far" was
    // passed explicitly.
    platform.environment.variables["Varka_PROFILE"] = "far";
    EXPECT_EQ(ProfileVarkaRegion(table).Region(), &RegionEndpoint::FENorth1);
    platform.environment.variables["Varka_PROFILE"] = "";
    // A variable that is set but empty is returned as it stands and is not replaced by "default".
    EXPECT_EQ(ProfileSettingsSources::ProfileName(), "");

    EXPECT_EQ(FailureOf([] { InstanceProfileVarkaRegion(); }),
              "VM instance metadata was not available or did not contain region information.");
    // Replacing this static function supplies the region without a request to the metadata
    // service.
    InstanceProfileVarkaRegion::MetadataRegion = [] { return std::optional<std::string>("lat-east-1"); };
    EXPECT_EQ(InstanceProfileVarkaRegion().Region(), &RegionEndpoint::LATEast1);
}

TEST_F(RegionsTest, TheRegionChainKeepsItsFirstAnswerUntilReset) {
    // The factory's answer is static and may have been left by an earlier test, so the chain has
    // to start from a reset.
    FallbackRegionFactory::Reset();
    EXPECT_EQ(FallbackRegionFactory::GetRegionEndpoint(), nullptr);

    InstanceProfileVarkaRegion::MetadataRegion = [] { return std::optional<std::string>("lat-east-1"); };
    // False leaves the metadata service out of the search. There is no reset between these three
    // calls, yet the last one finds a region, so an empty answer is not kept.
    EXPECT_EQ(FallbackRegionFactory::GetRegionEndpoint(false), nullptr);
    EXPECT_EQ(FallbackRegionFactory::GetRegionEndpoint(), &RegionEndpoint::LATEast1);

    FallbackRegionFactory::Reset();
    // The metadata function is still in place and would say lat-east-1, so this shows that a
    // profile comes before it.
    InstallProfiles()->profiles["default"] = {.region = "mid-south-1"};
    EXPECT_EQ(FallbackRegionFactory::GetRegionEndpoint(), &RegionEndpoint::MIDSouth1);

    FallbackRegionFactory::Reset();
    // Profile and metadata both still have an answer, and the environment goes ahead of them.
    platform.environment.variables["Varka_REGION"] = "eur-west-1";
    EXPECT_EQ(FallbackRegionFactory::GetRegionEndpoint(), &RegionEndpoint::EURWest1);
    // The answer eur-west-1 is already kept, so the changed variable has no effect until the reset
    // below.
    platform.environment.variables["Varka_REGION"] = "eur-west-3";
    EXPECT_EQ(FallbackRegionFactory::GetRegionEndpoint(), &RegionEndpoint::EURWest1);
    FallbackRegionFactory::Reset();
    EXPECT_EQ(FallbackRegionFactory::GetRegionEndpoint(), &RegionEndpoint::EURWest3);
}

TEST_F(RegionsTest, TheChainReadsTheSharedProfilesThenTheMetadataServiceUnlessToldOtherwise) {
    const std::filesystem::path home = platform.DataFolder() / "home";
    // The shared file is looked for under the home directory, which is moved into the test's own
    // data folder.
    platform.environment.variables["HOME"] = home.string();
    platform.files.WriteText(home / ".varka" / "config", "[default]\nregion = asia-south-1\n");
    FallbackRegionFactory::Reset();
    EXPECT_EQ(FallbackRegionFactory::GetRegionEndpoint(), &RegionEndpoint::ASIASouth1);

    // The profile still exists but has no region any more, so the chain must go on past it. The
    // reset further down is needed as well, or asia-south-1 would still be the answer.
    platform.files.WriteText(home / ".varka" / "config", "[default]\n");
    server.Mount("GET", "/latest/dynamic/instance-identity/document", [](const ServedRequest&) {
        return HttpResponse{200, {}, R"({"region": "afr-south-1"})"};
    });
    FallbackRegionFactory::Reset();
    // The document is already mounted, so a null here shows that the metadata service was skipped
    // and not merely silent.
    EXPECT_EQ(FallbackRegionFactory::GetRegionEndpoint(false), nullptr);
    EXPECT_EQ(FallbackRegionFactory::GetRegionEndpoint(), &RegionEndpoint::AFRSouth1);
}

TEST_F(RegionsTest, AConfigurationWhoseRegionIsClearedAsksTheRegionChain) {
    FallbackRegionFactory::Reset();
    platform.environment.variables["Varka_REGION"] = "eur-west-2";
    ClientConfig config;
    // With neither a URL nor a version, the address can come only from a region, which is why it
    // cannot be determined at first.
    config.serviceURL.reset();
    config.serverVersion.reset();
    config.regionEndpointServiceName = "queue";
    // The environment names a region, but a new configuration does not look for one by itself. The
    // search belongs to the explicit null passed below.
    EXPECT_EQ(config.RegionEndpoint(), nullptr);
    EXPECT_THROW(config.DetermineServiceURL(), VarkaClientException);

    config.SetRegionEndpoint(nullptr);
    EXPECT_EQ(config.RegionEndpoint(), &RegionEndpoint::EURWest2);
    EXPECT_EQ(config.DetermineServiceURL(), "https://queue.eur-west-2.varka.example/");
    // A region given explicitly replaces the one that the chain found.
    config.SetRegionEndpoint(&RegionEndpoint::LATEast1);
    EXPECT_EQ(config.RegionEndpoint(), &RegionEndpoint::LATEast1);
}

TEST_F(RegionsTest, EndpointDiscoveryComesFromTheEnvironmentThenTheProfile) {
    // An empty value is reported as not set, while a word that is no boolean is reported with its
    // text. Case does not matter, as TRUE is accepted below.
    const std::pair<const char*, const char*> refused[] = {
        {"", "The environment variable Varka_ENABLE_ENDPOINT_DISCOVERY was not set with a boolean value."},
        {"yes", "The environment variable Varka_ENABLE_ENDPOINT_DISCOVERY was set with value yes, but it could not be "
                "parsed as a valid boolean value."},
    };
    for (const auto& [value, message] : refused) {
        platform.environment.variables["Varka_ENABLE_ENDPOINT_DISCOVERY"] = value;
        EXPECT_EQ(FailureOf([] { EnvironmentVariableVarkaEndpointDiscoveryEnabled(); }), message);
    }
    platform.environment.variables["Varka_ENABLE_ENDPOINT_DISCOVERY"] = "TRUE";
    EXPECT_TRUE(EnvironmentVariableVarkaEndpointDiscoveryEnabled().Enabled());

    ProfileTable table;
    table.profiles["default"] = {};
    // Braces again, since parentheses would declare a variable named table.
    EXPECT_EQ(FailureOf([&] { ProfileVarkaEndpointDiscoveryEnabled{table}; }),
              "There is no endpoint_discovery_enabled set in the profile named 'default' in store "
              "(anonymous namespace)::ProfileTable");

    FallbackEndpointDiscoveryEnabledFactory::Reset();
    platform.environment.variables["Varka_ENABLE_ENDPOINT_DISCOVERY"] = "yes";
    // The provider throws on "yes", but the factory moves on to the next source and ends with no
    // value.
    EXPECT_EQ(FallbackEndpointDiscoveryEnabledFactory::GetEnabled(), std::nullopt);
    InstallProfiles()->profiles["default"] = {.endpointDiscoveryEnabled = false};
    // Comparing with false does not hold for an empty optional, so this proves that an answer was
    // found. False is kept like any other answer: the variable set to true is seen only after the
    // reset.
    EXPECT_EQ(FallbackEndpointDiscoveryEnabledFactory::GetEnabled(), false);
    platform.environment.variables["Varka_ENABLE_ENDPOINT_DISCOVERY"] = "true";
    EXPECT_EQ(FallbackEndpointDiscoveryEnabledFactory::GetEnabled(), false);
    FallbackEndpointDiscoveryEnabledFactory::Reset();
    EXPECT_EQ(FallbackEndpointDiscoveryEnabledFactory::GetEnabled(), true);
}

TEST_F(RegionsTest, TheStoredProfileFillsInTheRetrySettingsThatTheEnvironmentLeavesOpen) {
    platform.environment.variables["Varka_MAX_ATTEMPTS"] = "7";
    platform.environment.variables["Varka_PROFILE"] = "ci";
    // Both sources give a number of attempts, and the environment's 7 beats the profile's 2. The
    // retry mode comes from the profile, so the sources are merged setting by setting.
    InstallProfiles()->profiles["ci"] = {.retryMode = RequestRetryMode::Adaptive, .maxAttempts = 2};

    const FallbackSettings settings = FallbackSettings::Current();
    EXPECT_EQ(settings.maxAttempts, 7);
    EXPECT_EQ(settings.retryMode, RequestRetryMode::Adaptive);
    // Neither source has this setting, and it stays empty instead of turning into false.
    EXPECT_EQ(settings.endpointDiscoveryEnabled, std::nullopt);
    ClientConfig config;
    EXPECT_EQ(config.RetryMode(), RequestRetryMode::Adaptive);
    EXPECT_EQ(config.MaxErrorRetry(), 6);
    // Other lines may be logged too, and their order is left open.
    EXPECT_THAT(lines, testing::IsSupersetOf({
                           "There is no endpoint_discovery_enabled set in the profile named 'ci' in store "
                           "(anonymous namespace)::ProfileTable",
                           "retry_mode found in profile 'ci' in store (anonymous namespace)::ProfileTable",
                       }));
}

} // namespace
