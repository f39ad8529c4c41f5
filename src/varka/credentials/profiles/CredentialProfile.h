#pragma once

#include "core/containers/OrderedMap.h"
#include "varka/config/ClientConfig.h"

#include <optional>
#include <string>

namespace Varka {

class RegionEndpoint;

/// The credential options of a profile. One counts as present when it is not empty.
struct CredentialProfileOptions {
    std::optional<std::string> AccessKey;
    std::optional<std::string> CredentialSource;
    std::optional<std::string> EndpointName;
    std::optional<std::string> ExternalID;
    std::optional<std::string> MfaSerial;
    std::optional<std::string> RoleUrn;
    std::optional<std::string> RoleSessionName;
    std::optional<std::string> SecretKey;
    std::optional<std::string> SourceProfile;
    std::optional<std::string> Token;
    std::optional<std::string> UserIdentity;
    std::optional<std::string> CredentialProcess;
    std::optional<std::string> WebIdentityTokenFile;
};

/// What a profile's options make, by the exact set of options present.
enum class CredentialProfileType {
    AssumeRole,
    AssumeRoleCredentialSource,
    AssumeRoleExternal,
    AssumeRoleExternalMFA,
    AssumeRoleMFA,
    Basic,
    SAMLRole,
    SAMLRoleUserIdentity,
    Session,
    CredentialProcess,
    AssumeRoleWithWebIdentity,
    AssumeRoleWithWebIdentitySessionName,
    AssumeRoleSessionName,
    AssumeRoleCredentialSourceSessionName,
    AssumeRoleExternalSessionName,
    AssumeRoleExternalMFASessionName,
    AssumeRoleMFASessionName,
};

/// Where the credentials of a role assumed without a source profile come from.
enum class CredentialSourceType { VmInstanceMetadata, Environment, TaskContainer };

/// Whether a service takes its regional endpoint or the older global one.
enum class RegionalEndpointsMode { Regional, Legacy };

namespace CredentialProfileTypeDetector {

std::optional<CredentialProfileType> DetectProfileType(const CredentialProfileOptions& options);
/// The type's name for people, or none for the types that have no name of their own.
std::optional<std::string_view> GetUserFriendlyCredentialType(CredentialProfileType type);

} // namespace CredentialProfileTypeDetector

class CredentialProfile;

/// Serves profiles by name.
class ICredentialProfileSource {
public:
    virtual ~ICredentialProfileSource() = default;

    virtual std::optional<CredentialProfile> TryGetProfile(const std::string& profileName) = 0;
};

/// A named set of credential options and settings, from a profile store.
class CredentialProfile {
public:
    CredentialProfile(std::string name, CredentialProfileOptions options)
        : Name(std::move(name)), Options(std::move(options)) {}

    std::optional<CredentialProfileType> ProfileType() const;
    bool CanCreateVarkaCredentials() const { return ProfileType().has_value(); }

    /// The profile's further properties, which are not options.
    OrderedMap<std::string, std::string> Properties;
    std::string Name;
    CredentialProfileOptions Options;
    /// Also the region of the token service for federated credentials.
    const RegionEndpoint* Region = nullptr;
    std::optional<std::string> UniqueKey;
    std::optional<bool> EndpointDiscoveryEnabled;
    std::optional<bool> ObjectStoreUseUrnRegion;
    std::optional<RegionalEndpointsMode> TokenServiceRegionalEndpoints;
    std::optional<RegionalEndpointsMode> ObjectStoreRegionalEndpoint;
    std::optional<RequestRetryMode> RetryMode;
    std::optional<int> MaxAttempts;
    /// The store that the profile came from, which outlives it.
    ICredentialProfileSource* CredentialProfileStore = nullptr;
};

} // namespace Varka
