#pragma once

#include "varka/credentials/tokens/TokenService.h"

#include <any>
#include <mutex>

namespace Varka {

enum class SAMLAuthenticationType { NTLM, Digest, Kerberos, Negotiate };

struct FederatedAuthenticationCancelledException : Exception {
    using Exception::Exception;
};

struct FederatedAuthenticationFailureException : Exception {
    using Exception::Exception;
};

/// A named sign-in endpoint of a federation.
class SAMLEndpoint {
public:
    /// Throws ArgumentException for an empty name or an address that is not https.
    SAMLEndpoint(std::string name, std::string endpointUri, SAMLAuthenticationType authenticationType = {});

    const std::string& Name() const { return _name; }
    const std::string& EndpointUri() const { return _endpointUri; }
    SAMLAuthenticationType AuthenticationType() const { return _authenticationType; }

private:
    std::string _name;
    std::string _endpointUri;
    SAMLAuthenticationType _authenticationType;
};

/// The endpoints kept in the settings store, by name.
namespace SAMLEndpointManager {

/// Throws VarkaClientException when there is none of that name or it cannot be read.
SAMLEndpoint GetEndpoint(std::string_view name);

} // namespace SAMLEndpointManager

/// Federated sessions kept in the settings store until they expire. It is there only with data protection.
namespace SAMLRoleSessionManager {

bool IsAvailable();
std::optional<SAMLImmutableCredentials> TryGetRoleSession(std::string_view roleSessionName);
void RegisterRoleSession(std::string_view roleSessionName, const SAMLImmutableCredentials& credentials);

} // namespace SAMLRoleSessionManager

struct CredentialRequestCallbackArgs {
    std::string ProfileName;
    std::optional<std::string> UserIdentity;
    std::any CustomState;
    bool PreviousAuthenticationFailed = false;
};

/// What the federated sign-in uses. The callback may run while another thread changes these, so each is guarded.
class FederatedVarkaCredentialsOptions {
public:
    using CredentialRequestCallback =
        std::function<std::optional<NetworkCredential>(const CredentialRequestCallbackArgs&)>;

    CredentialRequestCallback GetCredentialRequestCallback() const;
    void SetCredentialRequestCallback(CredentialRequestCallback callback);
    std::any CustomCallbackState() const;
    void SetCustomCallbackState(std::any state);
    /// None signs in as the default identity; an empty text does not.
    std::optional<std::string> UserIdentity() const;
    void SetUserIdentity(std::optional<std::string> identity);
    std::string ProfileName() const;
    void SetProfileName(std::string name);
    /// Null for the global region setting.
    const RegionEndpoint* TokenServiceRegion() const;
    void SetTokenServiceRegion(const RegionEndpoint* region);
    std::optional<HttpProxy> ProxySettings() const;
    void SetProxySettings(std::optional<HttpProxy> proxy);

private:
    mutable std::mutex _syncLock;
    CredentialRequestCallback _credentialRequestCallback;
    std::any _customCallbackState;
    std::optional<std::string> _userIdentity;
    std::string _profileName;
    const RegionEndpoint* _tokenServiceRegion = nullptr;
    std::optional<HttpProxy> _proxySettings;
};

/// Credentials of a role, assumed after signing in at a federation endpoint.
class FederatedVarkaCredentials : public RefreshingVarkaCredentials {
public:
    static constexpr int MaxAuthenticationRetries = 3;
    static constexpr TimeSpan MaximumCredentialTimespan = TimeSpan(1, 0, 0);
    static constexpr TimeSpan DefaultPreemptExpiryTime = TimeSpan(0, 5, 0);

    /// Throws ArgumentException for an empty role and ArgumentNullException for no endpoint or options.
    FederatedVarkaCredentials(std::shared_ptr<const SAMLEndpoint> samlEndpoint, std::string roleUrn,
                              std::shared_ptr<FederatedVarkaCredentialsOptions> options =
                                  std::make_shared<FederatedVarkaCredentialsOptions>());

    const SAMLEndpoint& Endpoint() const { return *_samlEndpoint; }
    const std::string& RoleUrn() const { return _roleUrn; }
    FederatedVarkaCredentialsOptions& Options() const { return *_options; }
    /// The key of the stored session: the profile's name, or the endpoint, role and user joined by commas.
    std::string RoleSessionName() const;

protected:
    CredentialsRefreshState GenerateNewCredentials() override;

private:
    /// None signs in as the default identity. Throws FederatedAuthenticationCancelledException when the user declines.
    std::optional<NetworkCredential> UserCredential(int attempt) const;
    std::optional<SAMLImmutableCredentials> Authenticate(const std::optional<NetworkCredential>& userCredential) const;

    std::shared_ptr<const SAMLEndpoint> _samlEndpoint;
    std::string _roleUrn;
    std::shared_ptr<FederatedVarkaCredentialsOptions> _options;
};

} // namespace Varka
