#pragma once

#include "core/json/Json.h"
#include "platform/Http.h"
#include "varka/credentials/RefreshingVarkaCredentials.h"

#include <condition_variable>
#include <thread>

namespace Varka {

class Uri;

struct SecurityBase {
    std::string Code;
    std::string Message;
    DateTime LastUpdated;
};

struct SecurityInfo : SecurityBase {
    std::string InstanceProfileUrn;
    std::string InstanceProfileId;
};

struct SecurityCredentials : SecurityBase {
    std::string Type;
    std::string AccessKeyId;
    std::string SecretAccessKey;
    std::string Token;
    DateTime Expiration;
    std::string RoleUrn;
};

/// The base of the providers that read their credentials from a service on the machine.
class URIBasedRefreshingCredentialHelper : public RefreshingVarkaCredentials {
public:
    static constexpr std::string_view SuccessCode = "Success";

    /// Throw InvalidDataException for an answer that is not such an object, without quoting it.
    static SecurityInfo ReadSecurityInfo(const Json& document);
    static SecurityCredentials ReadSecurityCredentials(const Json& document);

protected:
    /// Throws VarkaServiceException "Unable to reach credentials server" for any failure.
    static std::string GetContents(const Uri& uri, const std::optional<HttpProxy>& proxy = std::nullopt,
                                   const std::vector<HttpHeader>& headers = {});
    template <typename T>
    static T GetObjectFromResponse(const Uri& uri, const std::optional<HttpProxy>& proxy = std::nullopt,
                                   const std::vector<HttpHeader>& headers = {});
    /// Throws VarkaServiceException unless the code is "Success".
    static void ValidateResponse(const SecurityBase& response);
};

/// The credentials of one role of the virtual machine, asked for again about every hour. A failed refresh keeps the
/// last good ones.
class InstanceProfileVarkaCredentials : public URIBasedRefreshingCredentialHelper {
public:
    static constexpr TimeSpan _preemptExpiryTime = TimeSpan(0, 15, 0);
    static constexpr TimeSpan _refreshAttemptPeriod = TimeSpan(1, 0, 0);
    static constexpr std::string_view AliasSeparator = "<br/>";
    static constexpr std::string_view RolesPath = "/latest/meta-data/roles/security-credentials/";
    static constexpr std::string_view InfoPath = "/latest/meta-data/roles/info";

    /// The first role that the service lists.
    explicit InstanceProfileVarkaCredentials(std::optional<HttpProxy> proxy = std::nullopt);
    /// Throws ArgumentNullException for no role and ArgumentException for a blank one.
    explicit InstanceProfileVarkaCredentials(std::optional<std::string> role,
                                             std::optional<HttpProxy> proxy = std::nullopt);

    static std::string Server();
    static std::vector<std::string> GetAvailableRoles(const std::optional<HttpProxy>& proxy = std::nullopt);
    /// Throws InvalidOperationException "No roles found".
    static std::string GetFirstRole(const std::optional<HttpProxy>& proxy = std::nullopt);

    const std::string& Role() const { return _role; }

protected:
    CredentialsRefreshState GenerateNewCredentials() override;

private:
    CredentialsRefreshState FetchRefreshState(const std::vector<HttpHeader>& tokenHeaders) const;

    std::optional<CredentialsRefreshState> _currentRefreshState;
    std::optional<HttpProxy> _proxy;
    std::string _role;
};

/// The credentials of a container task, from the path that its environment names on the container service.
class ContainerTaskCredentials : public URIBasedRefreshingCredentialHelper {
public:
    static constexpr std::string_view ContainerCredentialsURIEnvVariable = "Varka_CONTAINER_CREDENTIALS_RELATIVE_URI";
    static constexpr int MaxRetries = 5;
    static constexpr TimeSpan BackoffBase = TimeSpan::FromMilliseconds(200);
    static constexpr TimeSpan BackoffVariance = TimeSpan::FromMilliseconds(50);
    static constexpr TimeSpan BackoffLimit = TimeSpan(0, 0, 30);

    /// Throws ArgumentException unless the variable holds a path, beginning with "/": anything else would let it
    /// name another server.
    explicit ContainerTaskCredentials(std::optional<HttpProxy> proxy = std::nullopt);

    const std::string& RelativeUri() const { return _uri; }
    const std::string& Server() const { return _server; }

protected:
    CredentialsRefreshState GenerateNewCredentials() override;

private:
    std::string _uri;
    std::string _server;
    std::optional<HttpProxy> _proxy;
};

/// The credentials of the virtual machine's first role, shared by the whole process and renewed in the background
/// every two minutes.
class DefaultInstanceProfileVarkaCredentials : public VarkaCredentials {
public:
    static constexpr TimeSpan refreshRate = TimeSpan(0, 2, 0);
    static constexpr std::string_view FailedToGetCredentialsMessage =
        "Failed to retrieve credentials from VM Instance Metadata Service.";

    /// Made on first use. Throws VarkaServiceException while the metadata service is off.
    static std::shared_ptr<DefaultInstanceProfileVarkaCredentials> Instance();

    DefaultInstanceProfileVarkaCredentials();
    ~DefaultInstanceProfileVarkaCredentials() override;

    std::optional<ImmutableCredentials> GetCredentials() override;
    /// Stops the renewals, waiting for one under way, and lets `Instance` make a new provider.
    void Dispose();

private:
    static ImmutableCredentials FetchCredentials();
    void RenewLoop();
    void RenewCredentials();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::optional<ImmutableCredentials> _lastRetrievedCredentials;
    bool _isDisposed = false;
    std::thread _credentialsRetrieverTimer;
};

} // namespace Varka
