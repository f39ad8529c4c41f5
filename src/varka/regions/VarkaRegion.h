#pragma once

#include "core/object/GameStatic.h"
#include "varka/config/ProfileSettings.h"

#include <functional>

namespace Varka {

class RegionEndpoint;

/// Where a configured region was found. A provider finds its region when it is made, or throws
/// InvalidOperationException saying why not.
class VarkaRegion {
public:
    virtual ~VarkaRegion() = default;

    const RegionEndpoint* Region() const { return _region; }

protected:
    void SetRegionFromName(std::string_view regionSystemName);

private:
    const RegionEndpoint* _region = nullptr;
};

/// The region of the process-wide settings, `VarkaConfigs.varkaRegion`.
class AppConfigVarkaRegion : public VarkaRegion {
public:
    AppConfigVarkaRegion();
};

class EnvironmentVariableVarkaRegion : public VarkaRegion {
public:
    static constexpr std::string_view ENVIRONMENT_VARIABLE_REGION = "Varka_REGION";

    /// Any name is taken, and registered if it is new.
    EnvironmentVariableVarkaRegion();
};

class ProfileVarkaRegion : public VarkaRegion {
public:
    /// The profile that "Varka_PROFILE" names, or "default".
    explicit ProfileVarkaRegion(const IProfileSettingsSource& source);
    ProfileVarkaRegion(const IProfileSettingsSource& source, const std::string& profileName);
};

/// The region that the instance-metadata service reports.
class InstanceProfileVarkaRegion : public VarkaRegion {
public:
    /// Answers in place of the instance-metadata service, which is asked while this is unset.
    static inline GameStatic<std::function<std::optional<std::string>()>> MetadataRegion;

    InstanceProfileVarkaRegion();
};

/// Tries the providers in turn and keeps the first region found until `Reset`.
namespace FallbackRegionFactory {

/// Without instance metadata the last provider is left out. Null when no provider finds a region.
const RegionEndpoint* GetRegionEndpoint(bool includeInstanceMetadata = true);
void Reset();

} // namespace FallbackRegionFactory

/// Reads "Varka_ENABLE_ENDPOINT_DISCOVERY", or throws InvalidOperationException when it is unset or not a boolean.
class EnvironmentVariableVarkaEndpointDiscoveryEnabled {
public:
    static constexpr std::string_view ENVIRONMENT_VARIABLE_Varka_ENABLE_ENDPOINT_DISCOVERY =
        "Varka_ENABLE_ENDPOINT_DISCOVERY";

    EnvironmentVariableVarkaEndpointDiscoveryEnabled();

    bool Enabled() const { return _enabled; }

private:
    bool _enabled = false;
};

/// Reads a profile's "endpoint_discovery_enabled", or throws InvalidOperationException.
class ProfileVarkaEndpointDiscoveryEnabled {
public:
    explicit ProfileVarkaEndpointDiscoveryEnabled(const IProfileSettingsSource& source);
    ProfileVarkaEndpointDiscoveryEnabled(const IProfileSettingsSource& source, const std::string& profileName);

    bool Enabled() const { return _enabled; }

private:
    bool _enabled = false;
};

/// The environment, then the profile; the first answer is kept until `Reset`.
namespace FallbackEndpointDiscoveryEnabledFactory {

std::optional<bool> GetEnabled();
void Reset();

} // namespace FallbackEndpointDiscoveryEnabledFactory
} // namespace Varka
