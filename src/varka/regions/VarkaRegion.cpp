#include "varka/regions/VarkaRegion.h"

#include "core/text/Strings.h"
#include "platform/Environment.h"
#include "platform/Platform.h"
#include "varka/credentials/metadata/VMInstanceMetadata.h"
#include "varka/diagnostics/Logger.h"
#include "varka/regions/RegionEndpoint.h"

namespace Varka {
namespace {

/// What the instance-metadata service says, when it is configured and answers.
std::optional<std::string> MachineRegion() {
    const RegionEndpoint* region = VMInstanceMetadata::Region();
    return region ? std::optional(region->SystemName()) : std::nullopt;
}

} // namespace

namespace {

constexpr Logger AppConfigLog("AppConfigVarkaRegion");
constexpr Logger EnvironmentLog("EnvironmentVariableVarkaRegion");
constexpr Logger ProfileLog("ProfileVarkaRegion");
constexpr Logger InstanceLog("InstanceProfileVarkaRegion");
constexpr Logger EnvironmentDiscoveryLog("EnvironmentVariableVarkaEndpointDiscoveryEnabled");
constexpr Logger ProfileDiscoveryLog("ProfileVarkaEndpointDiscoveryEnabled");

/// The profile's settings, or InvalidOperationException when the store has no such profile.
ProfileSettings ReadProfile(const IProfileSettingsSource& source, const std::string& profileName) {
    std::optional<ProfileSettings> profile = source.TryGetProfileSettings(profileName);
    if (!profile)
        throw InvalidOperationException("Unable to find a profile named '" + profileName + "' in store " +
                                        ProfileSettingsSources::StoreName(source));
    return *profile;
}

const IProfileSettingsSource& SharedProfileSource(std::shared_ptr<const IProfileSettingsSource>& holder) {
    holder = ProfileSettingsSources::Shared();
    if (!holder)
        throw InvalidOperationException("No profile store is available.");
    return *holder;
}

} // namespace

void VarkaRegion::SetRegionFromName(std::string_view regionSystemName) {
    _region = &RegionEndpoint::GetBySystemName(regionSystemName);
}

AppConfigVarkaRegion::AppConfigVarkaRegion() {
    const std::string name = VarkaConfigs.varkaRegion;
    if (name.empty())
        throw InvalidOperationException("The application's configuration files hold no region information.");
    SetRegionFromName(name);
    AppConfigLog.InfoFormat("Region {0} found using {1} setting in application configuration file.",
                            Region()->SystemName(), "VarkaRegion");
}

EnvironmentVariableVarkaRegion::EnvironmentVariableVarkaRegion() {
    const std::string name = Platform::Environment().ValueOrEmpty(ENVIRONMENT_VARIABLE_REGION);
    if (name.empty())
        throw InvalidOperationException(
            Format("The environment variable {0} was not set with Varka region data.", ENVIRONMENT_VARIABLE_REGION));
    SetRegionFromName(name);
    EnvironmentLog.InfoFormat("Region found using environment variable.");
}

ProfileVarkaRegion::ProfileVarkaRegion(const IProfileSettingsSource& source)
    : ProfileVarkaRegion(source, ProfileSettingsSources::ProfileName()) {}

ProfileVarkaRegion::ProfileVarkaRegion(const IProfileSettingsSource& source, const std::string& profileName) {
    const ProfileSettings profile = ReadProfile(source, profileName);
    const std::string storeName = ProfileSettingsSources::StoreName(source);
    if (profile.region.value_or("").empty())
        throw InvalidOperationException("There is no Region set in the profile named '" + profileName + "' in store " +
                                        storeName);
    SetRegionFromName(*profile.region);
    ProfileLog.InfoFormat("{0}", "Region found in profile '" + profileName + "' in store " + storeName);
}

InstanceProfileVarkaRegion::InstanceProfileVarkaRegion() {
    const std::function<std::optional<std::string>()>& reader = MetadataRegion;
    const std::optional<std::string> name = reader ? reader() : MachineRegion();
    if (name.value_or("").empty())
        throw InvalidOperationException(
            "VM instance metadata was not available or did not contain region information.");
    SetRegionFromName(*name);
    InstanceLog.InfoFormat("Region found using VM instance metadata.");
}

namespace FallbackRegionFactory {
namespace {

using Generator = std::function<std::unique_ptr<VarkaRegion>()>;

struct State {
    State() { Reset(); }

    void Reset() {
        cachedRegion.reset();
        nonMetadataGenerators = {
            [] { return std::make_unique<AppConfigVarkaRegion>(); },
            [] { return std::make_unique<EnvironmentVariableVarkaRegion>(); },
            [] {
                std::shared_ptr<const IProfileSettingsSource> source;
                return std::make_unique<ProfileVarkaRegion>(SharedProfileSource(source));
            },
        };
        allGenerators = nonMetadataGenerators;
        allGenerators.push_back([] { return std::make_unique<InstanceProfileVarkaRegion>(); });
    }

    std::vector<Generator> allGenerators;
    std::vector<Generator> nonMetadataGenerators;
    std::unique_ptr<VarkaRegion> cachedRegion;
};

std::mutex _lock;
GameStatic<State> state;

} // namespace

const RegionEndpoint* GetRegionEndpoint(bool includeInstanceMetadata) {
    const std::lock_guard lock(_lock);
    State& current = state;
    if (!current.cachedRegion) {
        std::vector<std::exception_ptr> errors;
        for (const Generator& generator :
             includeInstanceMetadata ? current.allGenerators : current.nonMetadataGenerators) {
            try {
                current.cachedRegion = generator();
                break;
            } catch (const std::exception&) {
                errors.push_back(std::current_exception());
            }
        }
    }
    return current.cachedRegion ? current.cachedRegion->Region() : nullptr;
}

void Reset() {
    const std::lock_guard lock(_lock);
    static_cast<State&>(state).Reset();
}

} // namespace FallbackRegionFactory

EnvironmentVariableVarkaEndpointDiscoveryEnabled::EnvironmentVariableVarkaEndpointDiscoveryEnabled() {
    const std::string name(ENVIRONMENT_VARIABLE_Varka_ENABLE_ENDPOINT_DISCOVERY);
    const std::string value = Platform::Environment().ValueOrEmpty(name);
    if (value.empty())
        throw InvalidOperationException(Format("The environment variable {0} was not set with a boolean value.", name));
    const std::optional<bool> enabled = Strings::ParseBool(value);
    if (!enabled)
        throw InvalidOperationException(
            Format("The environment variable {0} was set with value {1}, but it could not be parsed as a valid "
                   "boolean value.",
                   name, value));
    _enabled = *enabled;
    EnvironmentDiscoveryLog.InfoFormat("Endpoint discovery enabled found using environment variable.");
}

ProfileVarkaEndpointDiscoveryEnabled::ProfileVarkaEndpointDiscoveryEnabled(const IProfileSettingsSource& source)
    : ProfileVarkaEndpointDiscoveryEnabled(source, ProfileSettingsSources::ProfileName()) {}

ProfileVarkaEndpointDiscoveryEnabled::ProfileVarkaEndpointDiscoveryEnabled(const IProfileSettingsSource& source,
                                                                           const std::string& profileName) {
    const ProfileSettings profile = ReadProfile(source, profileName);
    const std::string storeName = ProfileSettingsSources::StoreName(source);
    if (!profile.endpointDiscoveryEnabled)
        throw InvalidOperationException("There is no endpoint_discovery_enabled set in the profile named '" +
                                        profileName + "' in store " + storeName);
    _enabled = *profile.endpointDiscoveryEnabled;
    ProfileDiscoveryLog.InfoFormat("{0}", "endpoint_discovery_enabled found in profile '" + profileName +
                                              "' in store " + storeName);
}

namespace FallbackEndpointDiscoveryEnabledFactory {
namespace {

using Generator = std::function<bool()>;

struct State {
    State() { Reset(); }

    void Reset() {
        endpointDiscoveryEnabled.reset();
        enabledGenerators = {
            [] { return EnvironmentVariableVarkaEndpointDiscoveryEnabled().Enabled(); },
            [] {
                std::shared_ptr<const IProfileSettingsSource> source;
                return ProfileVarkaEndpointDiscoveryEnabled(SharedProfileSource(source)).Enabled();
            },
        };
    }

    std::vector<Generator> enabledGenerators;
    std::optional<bool> endpointDiscoveryEnabled;
};

std::mutex _lock;
GameStatic<State> state;

} // namespace

std::optional<bool> GetEnabled() {
    const std::lock_guard lock(_lock);
    State& current = state;
    if (current.endpointDiscoveryEnabled)
        return current.endpointDiscoveryEnabled;
    for (const Generator& generator : current.enabledGenerators) {
        try {
            current.endpointDiscoveryEnabled = generator();
            break;
        } catch (const std::exception&) {
            // The next source may know.
        }
    }
    return current.endpointDiscoveryEnabled;
}

void Reset() {
    const std::lock_guard lock(_lock);
    static_cast<State&>(state).Reset();
}

} // namespace FallbackEndpointDiscoveryEnabledFactory
} // namespace Varka
