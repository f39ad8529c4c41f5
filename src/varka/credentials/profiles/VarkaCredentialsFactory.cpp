#include "varka/credentials/profiles/VarkaCredentialsFactory.h"

#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "platform/Platform.h"
#include "varka/credentials/ProcessVarkaCredentials.h"
#include "varka/credentials/SimpleCredentials.h"
#include "varka/credentials/metadata/URIBasedRefreshingCredentialHelper.h"
#include "varka/credentials/settings/SettingsStore.h"
#include "varka/credentials/tokens/AssumeRoleCredentials.h"
#include "varka/credentials/tokens/FederatedVarkaCredentials.h"
#include "varka/util/VarkaSDKUtils.h"

#include <set>

namespace Varka::VarkaCredentialsFactory {
namespace {

using Visited = std::set<std::string>;

/// A failure of the creation: thrown with the throw flag, otherwise no provider.
struct Failure {
    std::string message;
    std::exception_ptr inner;
};

struct Creation {
    const std::optional<std::string>& profileName;
    const CredentialProfileOptions& options;
    const RegionEndpoint* region;
    ICredentialProfileSource* source;
    bool throwOnError;
};

std::shared_ptr<VarkaCredentials> Fail(const Creation& creation, Failure failure) {
    if (creation.throwOnError)
        throw InvalidDataException(std::move(failure.message), std::move(failure.inner));
    return nullptr;
}

std::string NameOrOptions(const std::optional<std::string>& profileName, std::string_view withName,
                          std::string_view withoutName) {
    return profileName ? Format(withName, *profileName) : std::string(withoutName);
}

std::string Value(const std::optional<std::string>& option) {
    return option.value_or("");
}

std::shared_ptr<VarkaCredentials> Create(const Creation& creation, std::optional<CredentialProfileType> type,
                                         std::optional<Visited>& visited);

std::shared_ptr<VarkaCredentials> SourceCredentials(const std::string& sourceName, ICredentialProfileSource* source,
                                                    bool throwOnError, std::optional<Visited>& visited) {
    const std::optional<std::string> name = sourceName;
    const CredentialProfileOptions none;
    const Creation failing{name, none, nullptr, source, throwOnError};
    const std::optional<CredentialProfile> profile = source ? source->TryGetProfile(sourceName) : std::nullopt;
    if (!profile)
        return Fail(failing, {Format("Source profile [{0}] was not found.", sourceName)});
    if (!profile->CanCreateVarkaCredentials())
        return Fail(failing, {Format("Credential profile [{0}] is not valid.  Please ensure the profile contains a "
                                     "valid combination of properties.",
                                     profile->Name)});

    const std::optional<std::string> profileName = profile->Name;
    const Creation nested{profileName, profile->Options, profile->Region, source, throwOnError};
    std::shared_ptr<VarkaCredentials> credentials = Create(nested, profile->ProfileType(), visited);
    if (!credentials)
        return Fail(failing, {Format("Could not get credentials from source profile [{0}].", sourceName)});
    return credentials;
}

std::optional<CredentialSourceType> ParseCredentialSource(const std::string& text, bool& isNumber) {
    constexpr std::pair<std::string_view, CredentialSourceType> Names[] = {
        {"VmInstanceMetadata", CredentialSourceType::VmInstanceMetadata},
        {"Environment", CredentialSourceType::Environment},
        {"TaskContainer", CredentialSourceType::TaskContainer}};
    isNumber = false;
    for (const auto& [name, value] : Names) {
        if (Strings::EqualsIgnoreCase(name, Strings::Trim(text)))
            return value;
    }
    if (const std::optional<int> number = Strings::ParseInt(Strings::Trim(text))) {
        isNumber = true;
        if (*number >= 0 && *number < int(std::size(Names)))
            return CredentialSourceType(*number);
    }
    return std::nullopt;
}

std::shared_ptr<VarkaCredentials> CredentialSourceCredentials(const std::string& text, bool throwOnError) {
    const std::optional<std::string> none;
    const CredentialProfileOptions noOptions;
    const Creation failing{none, noOptions, nullptr, nullptr, throwOnError};
    bool isNumber = false;
    const std::optional<CredentialSourceType> type = ParseCredentialSource(text, isNumber);
    if (!type && !isNumber)
        return Fail(failing, {Format("Credential source [{0}] is invalid.", text)});
    if (!type)
        return Fail(failing, {Format("Credential source [{0}] is not implemented.", text)});

    switch (*type) {
    case CredentialSourceType::VmInstanceMetadata: return DefaultInstanceProfileVarkaCredentials::Instance();
    case CredentialSourceType::Environment: return std::make_shared<EnvironmentVariablesVarkaCredentials>();
    case CredentialSourceType::TaskContainer: {
        const std::string variable(ContainerTaskCredentials::ContainerCredentialsURIEnvVariable);
        if (Platform::Environment().ValueOrEmpty(variable).empty())
            return Fail(failing, {Format("Container environment variable {0} is not set.", variable)});
        return std::make_shared<ContainerTaskCredentials>();
    }
    }
    return Fail(failing, {Format("Credential source [{0}] is not implemented.", text)});
}

std::string SessionName(const CredentialProfileOptions& options) {
    if (options.RoleSessionName)
        return *options.RoleSessionName;
    return std::string(RoleSessionNamePrefix) + std::to_string(VarkaSDKUtils::CorrectedUtcNow().Ticks());
}

/// Runs `resolve`, turning an invalid-data error into the failure `message` with that error inside.
template <typename Resolve>
std::shared_ptr<VarkaCredentials> Resolved(const Creation& creation, const std::string& message,
                                           const Resolve& resolve) {
    try {
        return resolve();
    } catch (const InvalidDataException&) {
        return Fail(creation, {message, std::current_exception()});
    }
}

std::shared_ptr<VarkaCredentials> Create(const Creation& creation, std::optional<CredentialProfileType> type,
                                         std::optional<Visited>& visited) {
    const std::optional<std::string>& name = creation.profileName;
    const CredentialProfileOptions& options = creation.options;
    if (!type)
        return Fail(creation, {NameOrOptions(name,
                                             "Credential profile [{0}] is not valid.  Please ensure the profile "
                                             "contains a valid combination of properties.",
                                             "The credential options provided are not valid.  Please ensure the "
                                             "options contain a valid combination of properties.")});
    if (int(*type) < 0 || *type > CredentialProfileType::AssumeRoleMFASessionName)
        return Fail(creation,
                    {name ? Format("Invalid ProfileType {0} for credential profile [{1}].", int(*type), *name)
                          : Format("Invalid ProfileType {0} for the credential options provided.", int(*type))});

    switch (*type) {
    case CredentialProfileType::Basic:
        return std::make_shared<BasicVarkaCredentials>(Value(options.AccessKey), Value(options.SecretKey));
    case CredentialProfileType::Session:
        return std::make_shared<SessionVarkaCredentials>(Value(options.AccessKey), Value(options.SecretKey),
                                                         Value(options.Token));
    case CredentialProfileType::CredentialProcess:
        return std::make_shared<ProcessVarkaCredentials>(Value(options.CredentialProcess));
    case CredentialProfileType::AssumeRoleWithWebIdentity:
    case CredentialProfileType::AssumeRoleWithWebIdentitySessionName:
        return std::make_shared<AssumeRoleWithWebIdentityCredentials>(
            Value(options.WebIdentityTokenFile), Value(options.RoleUrn), Value(options.RoleSessionName));
    case CredentialProfileType::SAMLRole:
    case CredentialProfileType::SAMLRoleUserIdentity: {
        if (!UserCrypto::IsUserCryptAvailable())
            return Fail(creation, {"Federated credentials are not available on this platform."});
        auto federated = std::make_shared<FederatedVarkaCredentialsOptions>();
        federated->SetTokenServiceRegion(creation.region);
        federated->SetUserIdentity(options.UserIdentity);
        federated->SetProfileName(name.value_or(""));
        auto endpoint = std::make_shared<SAMLEndpoint>(SAMLEndpointManager::GetEndpoint(Value(options.EndpointName)));
        return std::make_shared<FederatedVarkaCredentials>(std::move(endpoint), Value(options.RoleUrn),
                                                           std::move(federated));
    }
    case CredentialProfileType::AssumeRoleCredentialSource:
    case CredentialProfileType::AssumeRoleCredentialSourceSessionName: {
        const std::string source = Value(options.CredentialSource);
        const std::shared_ptr<VarkaCredentials> sourceCredentials = Resolved(
            creation,
            name ? Format("Error reading credential source [{0}] for profile [{1}].", source, *name)
                 : Format("Error reading credential source [{0}] for the credential options provided.", source),
            [&] { return CredentialSourceCredentials(source, creation.throwOnError); });
        if (!sourceCredentials)
            return nullptr;
        return std::make_shared<AssumeRoleVarkaCredentials>(sourceCredentials, Value(options.RoleUrn),
                                                            SessionName(options));
    }
    default: break;
    }

    // The types that assume a role with the credentials of a source profile.
    if (name) {
        if (!visited)
            visited.emplace();
        if (visited->contains(*name))
            return Fail(creation,
                        {Format("Error reading profile [{0}]: the source profile definition is cyclical.", *name)});
        visited->insert(*name);
    }
    const std::string sourceProfile = Value(options.SourceProfile);
    const std::shared_ptr<VarkaCredentials> sourceCredentials = Resolved(
        creation,
        name ? Format("Error reading source profile [{0}] for profile [{1}].", sourceProfile, *name)
             : Format("Error reading source profile [{0}] for the credential options provided.", sourceProfile),
        [&] { return SourceCredentials(sourceProfile, creation.source, creation.throwOnError, visited); });
    if (!sourceCredentials)
        return nullptr;
    AssumeRoleVarkaCredentialsOptions assumeRole;
    assumeRole.ExternalId = Value(options.ExternalID);
    assumeRole.MfaSerialNumber = Value(options.MfaSerial);
    return std::make_shared<AssumeRoleVarkaCredentials>(sourceCredentials, Value(options.RoleUrn), SessionName(options),
                                                        std::move(assumeRole));
}

std::shared_ptr<VarkaCredentials> Guarded(const std::optional<std::string>& profileName,
                                          const CredentialProfileOptions& options, const RegionEndpoint* region,
                                          ICredentialProfileSource* source, bool nonCallbackOnly) {
    const std::optional<CredentialProfileType> type = CredentialProfileTypeDetector::DetectProfileType(options);
    if (nonCallbackOnly && IsCallbackRequired(type)) {
        if (*type == CredentialProfileType::SAMLRoleUserIdentity)
            throw InvalidOperationException(NameOrOptions(
                profileName,
                "The profile [{0}] is a SAML role profile that specifies a user identity.  This type of profile is not "
                "allowed here.  Please use a SAML role profile without an explicit user identity, or a different type "
                "of profile.",
                "The credential options represent FederatedVarkaCredentials that specify a user identity.  This is not "
                "allowed here.  Please use credential options for FederatedVarkaCredentials without an explicit user "
                "identity, or a different type of credentials."));
        throw InvalidOperationException(NameOrOptions(
            profileName,
            "The profile [{0}] is an assume role profile that requires an MFA.  This type of profile is not allowed "
            "here.  Please use an assume role profile that doesn't require an MFA, or a different type of profile.",
            "The credential options represent AssumeRoleVarkaCredentials that require an MFA.  This is not allowed "
            "here.  Please use credential options for AssumeRoleVarkaCredentials that don't require an MFA, or a "
            "different type of credentials."));
    }
    std::optional<Visited> visited;
    return Create({profileName, options, region, source, true}, type, visited);
}

std::shared_ptr<VarkaCredentials> Try(const std::optional<std::string>& profileName,
                                      const CredentialProfileOptions& options, const RegionEndpoint* region,
                                      ICredentialProfileSource* source) {
    std::optional<Visited> visited;
    return Create({profileName, options, region, source, false},
                  CredentialProfileTypeDetector::DetectProfileType(options), visited);
}

} // namespace

bool IsCallbackRequired(std::optional<CredentialProfileType> type) {
    return type && std::ranges::find(CallbackProfileTypes, *type) != std::end(CallbackProfileTypes);
}

std::shared_ptr<VarkaCredentials> GetVarkaCredentials(const CredentialProfile& profile,
                                                      ICredentialProfileSource* profileSource, bool nonCallbackOnly) {
    return Guarded(profile.Name, profile.Options, profile.Region, profileSource, nonCallbackOnly);
}

std::shared_ptr<VarkaCredentials> GetVarkaCredentials(const CredentialProfileOptions& options,
                                                      ICredentialProfileSource* profileSource, bool nonCallbackOnly) {
    return Guarded(std::nullopt, options, nullptr, profileSource, nonCallbackOnly);
}

std::shared_ptr<VarkaCredentials> TryGetVarkaCredentials(const CredentialProfile& profile,
                                                         ICredentialProfileSource* profileSource) {
    return Try(profile.Name, profile.Options, profile.Region, profileSource);
}

std::shared_ptr<VarkaCredentials> TryGetVarkaCredentials(const CredentialProfileOptions& options,
                                                         ICredentialProfileSource* profileSource) {
    return Try(std::nullopt, options, nullptr, profileSource);
}

} // namespace Varka::VarkaCredentialsFactory
