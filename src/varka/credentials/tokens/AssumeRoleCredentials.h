#pragma once

#include "varka/credentials/tokens/TokenService.h"

#include <regex>

namespace Varka {

struct AssumeRoleVarkaCredentialsOptions {
    /// None without a serial number; throws InvalidOperationException with a serial number and no callback.
    std::optional<std::string> MfaTokenCode() const;

    std::string ExternalId;
    std::string Policy;
    std::optional<int> DurationSeconds;
    std::optional<HttpProxy> ProxySettings;
    std::string MfaSerialNumber;
    std::function<std::string()> MfaTokenCodeCallback;
};

/// Credentials of a role, assumed with other credentials at the security-token service.
class AssumeRoleVarkaCredentials : public RefreshingVarkaCredentials {
public:
    static constexpr TimeSpan DefaultPreemptExpiryTime = TimeSpan(0, 5, 0);

    AssumeRoleVarkaCredentials(std::shared_ptr<VarkaCredentials> sourceCredentials, std::string roleUrn,
                               std::string roleSessionName, AssumeRoleVarkaCredentialsOptions options = {});

    const std::shared_ptr<VarkaCredentials>& SourceCredentials() const { return _sourceCredentials; }
    const std::string& RoleUrn() const { return _roleUrn; }
    const std::string& RoleSessionName() const { return _roleSessionName; }
    const AssumeRoleVarkaCredentialsOptions& Options() const { return _options; }

protected:
    CredentialsRefreshState GenerateNewCredentials() override;

private:
    std::shared_ptr<VarkaCredentials> _sourceCredentials;
    std::string _roleUrn;
    std::string _roleSessionName;
    AssumeRoleVarkaCredentialsOptions _options;
};

struct AssumeRoleWithWebIdentityCredentialsOptions {
    std::optional<int> DurationSeconds;
    std::string ProviderId;
    std::string Policy;
    std::vector<std::string> PolicyUrns;
    std::optional<HttpProxy> ProxySettings;
};

/// Credentials of a role, assumed with the identity token in a file that another program keeps fresh.
class AssumeRoleWithWebIdentityCredentials : public RefreshingVarkaCredentials {
public:
    static constexpr int PREEMPT_EXPIRY_MINUTES = 5;
    static constexpr std::string_view WebIdentityTokenFileEnvVariable = "Varka_WEB_IDENTITY_TOKEN_FILE";
    static constexpr std::string_view RoleUrnEnvVariable = "Varka_ROLE_URN";
    static constexpr std::string_view RoleSessionNameEnvVariable = "Varka_ROLE_SESSION_NAME";
    static constexpr std::string_view RoleSessionNamePattern = R"(^[\w+=,.@-]{2,64}$)";
    static constexpr int TokenFileAttempts = 4;

    /// Throws for a token file that is not an absolute path, an empty role and a session name that does not match
    /// the pattern. An empty session name takes one made for the process.
    AssumeRoleWithWebIdentityCredentials(std::string webIdentityTokenFile, std::string roleUrn,
                                         std::string roleSessionName,
                                         AssumeRoleWithWebIdentityCredentialsOptions options = {});
    static std::shared_ptr<AssumeRoleWithWebIdentityCredentials> FromEnvironmentVariables();

    const std::string& WebIdentityTokenFile() const { return _webIdentityTokenFile; }
    const std::string& RoleUrn() const { return _roleUrn; }
    const std::string& RoleSessionName() const { return _roleSessionName; }

protected:
    CredentialsRefreshState GenerateNewCredentials() override;
    Task<CredentialsRefreshState> GenerateNewCredentialsAsync() override;

private:
    std::string ReadToken() const;
    std::shared_ptr<ICoreVarkaTokenService_WebIdentity> CreateClient() const;

    AssumeRoleWithWebIdentityCredentialsOptions _options;
    std::string _webIdentityTokenFile;
    std::string _roleUrn;
    std::string _roleSessionName;
};

} // namespace Varka
