#include "varka/credentials/tokens/AssumeRoleCredentials.h"

#include "core/crypto/Crypto.h"
#include "core/tasks/Workers.h"
#include "platform/Platform.h"
#include "varka/config/ClientConfig.h"
#include "varka/diagnostics/Logger.h"
#include "varka/pipeline/VarkaServiceClient.h"
#include "varka/retry/RetryPolicy.h"
#include "varka/util/VarkaSDKUtils.h"

namespace Varka {
namespace {

constexpr Logger AssumeRoleLog("AssumeRoleVarkaCredentials");
constexpr Logger WebIdentityLog("AssumeRoleWithWebIdentityCredentials");
constexpr int TokenFileWaitLimitMilliseconds = 1000;

/// The wait after failed read number `retries` (from 0) of the token file: the legacy retry mode's, at most a second.
int TokenFileWaitMilliseconds(int retries) {
    ClientConfig config;
    config.throttleRetries = false;
    config.useFallbackSettings = false;
    return std::min(DefaultRetryPolicy(config).CalculateRetryDelay(retries), TokenFileWaitLimitMilliseconds);
}

/// The interface that the client of the token library must offer, or the error that the library is not usable.
template <typename Interface>
std::shared_ptr<Interface> TokenClient(std::shared_ptr<VarkaCredentials> credentials, const RegionEndpoint& region,
                                       const std::optional<HttpProxy>& proxy, std::string_view user) {
    try {
        std::shared_ptr<Interface> client =
            std::dynamic_pointer_cast<Interface>(TokenService::CreateClient(std::move(credentials), region, proxy));
        if (!client)
            throw InvalidCastException(
                Format("{0} does not offer the operations of a security-token client.", TokenService::ClientClassName));
        return client;
    } catch (const std::exception&) {
        const InvalidOperationException error(
            Format("Assembly {0} could not be found or loaded. This assembly must be available at runtime to use {1}.",
                   TokenService::AssemblyName, user),
            std::current_exception());
        AssumeRoleLog.Error(nullptr, error.Message());
        throw error;
    }
}

const std::string& ProcessRoleSessionName() {
    static const std::string name = Crypto::NewUuid();
    return name;
}

} // namespace

std::optional<std::string> AssumeRoleVarkaCredentialsOptions::MfaTokenCode() const {
    if (MfaSerialNumber.empty())
        return std::nullopt;
    if (!MfaTokenCodeCallback)
        throw InvalidOperationException(
            "The MfaSerialNumber has been set but the MfaTokenCodeCallback hasn't.  MfaTokenCodeCallback is required "
            "in order to determine the MfaTokenCode when MfaSerialNumber is set.");
    return MfaTokenCodeCallback();
}

AssumeRoleVarkaCredentials::AssumeRoleVarkaCredentials(std::shared_ptr<VarkaCredentials> sourceCredentials,
                                                       std::string roleUrn, std::string roleSessionName,
                                                       AssumeRoleVarkaCredentialsOptions options)
    : _sourceCredentials(std::move(sourceCredentials)),
      _roleUrn(std::move(roleUrn)),
      _roleSessionName(std::move(roleSessionName)),
      _options(std::move(options)) {
    SetPreemptExpiryTime(DefaultPreemptExpiryTime);
}

RefreshingVarkaCredentials::CredentialsRefreshState AssumeRoleVarkaCredentials::GenerateNewCredentials() {
    const auto client =
        TokenClient<ICoreVarkaTokenService>(_sourceCredentials, TokenService::DefaultRegion(), _options.ProxySettings,
                                            "Varka.Runtime.AssumeRoleVarkaCredentials");
    AssumeRoleImmutableCredentials answer =
        client->CredentialsFromAssumeRoleAuthentication(_roleUrn, _roleSessionName, _options);
    AssumeRoleLog.InfoFormat("New credentials created for assume role that expire at {0}",
                             RoundTripText(answer.expiration));
    return {std::move(answer.credentials), answer.expiration};
}

AssumeRoleWithWebIdentityCredentials::AssumeRoleWithWebIdentityCredentials(
    std::string webIdentityTokenFile, std::string roleUrn, std::string roleSessionName,
    AssumeRoleWithWebIdentityCredentialsOptions options)
    : _options(std::move(options)),
      _webIdentityTokenFile(std::move(webIdentityTokenFile)),
      _roleUrn(std::move(roleUrn)),
      _roleSessionName(std::move(roleSessionName)) {
    constexpr std::string_view AbsolutePath = "The webIdentityTokenFile must be an absolute path.";
    if (_webIdentityTokenFile.empty())
        throw ArgumentNullException(Format("{0} (Parameter 'webIdentityTokenFile')", AbsolutePath));
    if (!VarkaSDKUtils::IsAbsolutePath(_webIdentityTokenFile))
        throw ArgumentException(Format("{0} (Parameter 'webIdentityTokenFile')", AbsolutePath));
    if (_roleUrn.empty())
        throw ArgumentNullException("The role URN must be specified. (Parameter 'roleUrn')");
    if (_roleSessionName.empty()) {
        _roleSessionName = ProcessRoleSessionName();
    } else {
        static const std::regex pattern{std::string(RoleSessionNamePattern)};
        if (!std::regex_match(_roleSessionName, pattern))
            throw ArgumentOutOfRangeException(Format("The value must match the regex pattern @\"{0}\". (Parameter "
                                                     "'roleSessionName')",
                                                     RoleSessionNamePattern));
    }
    SetPreemptExpiryTime(TimeSpan::FromMinutes(PREEMPT_EXPIRY_MINUTES));
}

std::shared_ptr<AssumeRoleWithWebIdentityCredentials> AssumeRoleWithWebIdentityCredentials::FromEnvironmentVariables() {
    const IEnvironment& environment = Platform::Environment();
    return std::make_shared<AssumeRoleWithWebIdentityCredentials>(
        environment.ValueOrEmpty(WebIdentityTokenFileEnvVariable), environment.ValueOrEmpty(RoleUrnEnvVariable),
        environment.ValueOrEmpty(RoleSessionNameEnvVariable));
}

RefreshingVarkaCredentials::CredentialsRefreshState AssumeRoleWithWebIdentityCredentials::GenerateNewCredentials() {
    const std::string token = ReadToken();
    const auto client = CreateClient();
    AssumeRoleImmutableCredentials answer =
        client->CredentialsFromAssumeRoleWithWebIdentityAuthentication(token, _roleUrn, _roleSessionName, _options);
    client->Dispose();
    WebIdentityLog.InfoFormat("New credentials created using assume role with web identity that expire at {0}",
                              RoundTripText(answer.expiration));
    return {std::move(answer.credentials), answer.expiration};
}

Task<RefreshingVarkaCredentials::CredentialsRefreshState>
AssumeRoleWithWebIdentityCredentials::GenerateNewCredentialsAsync() {
    return Workers::Run([this](const CancellationToken&) -> CredentialsRefreshState {
        const std::string token = ReadToken();
        const auto client = CreateClient();
        AssumeRoleImmutableCredentials answer = client
                                                    ->CredentialsFromAssumeRoleWithWebIdentityAuthenticationAsync(
                                                        token, _roleUrn, _roleSessionName, _options)
                                                    .Result();
        client->Dispose();
        WebIdentityLog.InfoFormat("New credentials created using assume role with web identity that expire at {0}",
                                  RoundTripText(answer.expiration));
        return {std::move(answer.credentials), answer.expiration};
    });
}

std::string AssumeRoleWithWebIdentityCredentials::ReadToken() const {
    for (int attempt = 0;; ++attempt) {
        try {
            return Platform::Files().ReadText(_webIdentityTokenFile);
        } catch (const std::exception&) {
            if (attempt + 1 >= TokenFileAttempts) {
                WebIdentityLog.DebugFormat("A token could not be loaded from the WebIdentityTokenFile at {0}.",
                                           _webIdentityTokenFile);
                throw InvalidOperationException("A token could not be loaded from the WebIdentityTokenFile.",
                                                std::current_exception());
            }
        }
        Platform::Clock().Sleep(TimeSpan::FromMilliseconds(TokenFileWaitMilliseconds(attempt)));
    }
}

std::shared_ptr<ICoreVarkaTokenService_WebIdentity> AssumeRoleWithWebIdentityCredentials::CreateClient() const {
    return TokenClient<ICoreVarkaTokenService_WebIdentity>(std::make_shared<AnonymousVarkaCredentials>(),
                                                           TokenService::DefaultRegion(), _options.ProxySettings,
                                                           "Varka.Runtime.AssumeRoleVarkaCredentials");
}

} // namespace Varka
