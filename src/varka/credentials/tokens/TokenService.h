#pragma once

#include "core/tasks/Task.h"
#include "platform/Http.h"
#include "varka/credentials/RefreshingVarkaCredentials.h"

#include <functional>
#include <memory>

namespace Varka {

class RegionEndpoint;
class VarkaServiceClient;
struct AssumeRoleVarkaCredentialsOptions;
struct AssumeRoleWithWebIdentityCredentialsOptions;

/// Temporary credentials with the moment they end.
struct AssumeRoleImmutableCredentials {
    ImmutableCredentials credentials;
    DateTime expiration;
};

/// Credentials of a federated sign-in, with the subject that they were issued to.
struct SAMLImmutableCredentials {
    ImmutableCredentials credentials;
    DateTime expires;
    std::string subject;

    /// {"AccessKey", "SecretKey", "Token", "Expires", "Subject"}, for the session store.
    std::string ToJson() const;
    /// Throws InvalidDataException, without quoting the text.
    static SAMLImmutableCredentials FromJson(std::string_view text);
};

/// A user's sign-in at a federation endpoint.
struct NetworkCredential {
    std::string userName;
    std::string password;
    std::string domain;
};

// What a security-token client offers. The client comes from the library of that name, which is registered with
// `ServiceClientHelpers` at run time; this program carries none.

class ICoreVarkaTokenService {
public:
    virtual ~ICoreVarkaTokenService() = default;

    virtual AssumeRoleImmutableCredentials
    CredentialsFromAssumeRoleAuthentication(const std::string& roleUrn, const std::string& roleSessionName,
                                            const AssumeRoleVarkaCredentialsOptions& options) = 0;
};

class ICoreVarkaTokenService_WebIdentity {
public:
    virtual ~ICoreVarkaTokenService_WebIdentity() = default;

    virtual AssumeRoleImmutableCredentials CredentialsFromAssumeRoleWithWebIdentityAuthentication(
        const std::string& webIdentityToken, const std::string& roleUrn, const std::string& roleSessionName,
        const AssumeRoleWithWebIdentityCredentialsOptions& options) = 0;
    virtual Task<AssumeRoleImmutableCredentials> CredentialsFromAssumeRoleWithWebIdentityAuthenticationAsync(
        std::string webIdentityToken, std::string roleUrn, std::string roleSessionName,
        const AssumeRoleWithWebIdentityCredentialsOptions& options) = 0;
    virtual void Dispose() {}
};

class ICoreVarkaTokenService_SAML {
public:
    virtual ~ICoreVarkaTokenService_SAML() = default;

    virtual SAMLImmutableCredentials
    CredentialsFromSAMLAuthentication(const std::string& endpoint, const std::string& authenticationType,
                                      const std::string& roleUrn, TimeSpan credentialDuration,
                                      const std::optional<NetworkCredential>& userCredential) = 0;
};

namespace TokenService {

inline constexpr std::string_view AssemblyName = "VarkaSDK.SecurityToken";
inline constexpr std::string_view ConfigClassName = "Varka.SecurityToken.VarkaSecurityTokenServiceConfig";
inline constexpr std::string_view ClientClassName = "Varka.SecurityToken.VarkaSecurityTokenServiceClient";

/// The global region setting, or else the default region.
const RegionEndpoint& DefaultRegion();
/// A client of the registered library. Throws what the library lookup throws.
std::shared_ptr<VarkaServiceClient> CreateClient(std::shared_ptr<VarkaCredentials> credentials,
                                                 const RegionEndpoint& region, const std::optional<HttpProxy>& proxy);

} // namespace TokenService
} // namespace Varka
