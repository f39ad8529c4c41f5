#pragma once

#include "core/time/DateTime.h"
#include "platform/Http.h"
#include "varka/config/VarkaConfigs.h"

namespace Varka {

class RegionEndpoint;

enum class RequestRetryMode { Legacy, Standard, Adaptive };
enum class SigningAlgorithm { HmacSHA1, HmacSHA256 };

/// What drives one service client. It is a snapshot: it does not follow later changes of `VarkaConfigs`.
class ClientConfig {
public:
    static constexpr TimeSpan InfiniteTimeout = TimeSpan::FromMilliseconds(-1);
    static constexpr TimeSpan MaxTimeout = TimeSpan::FromMilliseconds(INT32_MAX);
    static constexpr int MaxRetriesDefault = 2;
    static constexpr int MaxRetriesLegacyDefault = 4;

    virtual ~ClientConfig() = default;

    /// The base address: the service URL, or else one made from the server version, or else from the region.
    std::string DetermineServiceURL() const;
    static std::string GetUrl(const Varka::RegionEndpoint& region, std::string_view serviceName, bool useHttp,
                              bool useDualStack);
    /// Throws VarkaClientException when the address or the application id is missing.
    void Validate() const;

    /// After the region has been set to none, the one that the fallback chain of region providers finds.
    const Varka::RegionEndpoint* RegionEndpoint() const;
    /// Also clears the service URL.
    void SetRegionEndpoint(const Varka::RegionEndpoint* region);
    bool ProbeForRegionEndpoint() const { return _probeForRegionEndpoint; }

    RequestRetryMode RetryMode() const;
    void SetRetryMode(RequestRetryMode mode) { _retryMode = mode; }
    int MaxErrorRetry() const;
    void SetMaxErrorRetry(int retries) { _maxRetries = retries; }
    bool IsMaxErrorRetrySet() const { return _maxRetries.has_value(); }

    /// The limit for each HTTP attempt; none means the platform's.
    std::optional<TimeSpan> Timeout() const { return _timeout; }
    void SetTimeout(std::optional<TimeSpan> timeout);
    static void ValidateTimeout(std::optional<TimeSpan> timeout);

    /// The client's own, or else that of the global proxy settings.
    std::string ProxyHost() const;
    int ProxyPort() const;
    void SetProxyHost(std::string host);
    void SetProxyPort(int port);
    const std::optional<HttpProxy>& GetWebProxy() const { return _proxy; }
    void SetWebProxy(std::optional<HttpProxy> proxy) { _proxy = std::move(proxy); }

    DateTime CorrectedUtcNow() const;
    TimeSpan ClockOffset() const;

    /// Gives the configuration of another service this one's region, scheme and proxy.
    void CloneInto(ClientConfig& other) const;

    // Set by each service's configuration.
    std::string serviceVersion;
    std::string userAgent;
    std::string regionEndpointServiceName;
    std::string authenticationServiceName;

    std::optional<std::string> serviceURL = VarkaConfigs.serviceURL;
    std::optional<std::string> appId = VarkaConfigs.appId;
    std::optional<std::string> serverVersion = VarkaConfigs.serverVersion;
    std::optional<std::string> userId = VarkaConfigs.userId;
    std::optional<std::string> authToken = VarkaConfigs.authToken;
    /// For regional addresses only.
    bool useHttp = false;
    bool useDualstackEndpoint = false;
    bool disableHostPrefixInjection = false;
    bool allowAutoRedirect = true;
    HttpClientFactory httpClientFactory = VarkaConfigs.httpClientFactory;
    /// User name and password.
    std::optional<std::pair<std::string, std::string>> proxyCredentials;

    std::string authenticationRegion;
    std::string signatureVersion = "4";
    SigningAlgorithm signatureMethod = SigningAlgorithm::HmacSHA256;
    bool resignRetries = false;

    bool throttleRetries = true;
    bool fastFailRequests = false;
    /// Whether the machine's environment may supply the retry settings that are not set here.
    bool useFallbackSettings = true;

    size_t bufferSize = 8192;
    int64_t progressUpdateInterval = 102'400;
    bool readEntireResponse = false;
    bool logResponse = false;
    bool logMetrics = VarkaConfigs.loggingConfig.logMetrics;
    bool disableLogging = false;

private:
    void RebuildProxy();

    const Varka::RegionEndpoint* _regionEndpoint = nullptr;
    bool _probeForRegionEndpoint = false;
    std::optional<RequestRetryMode> _retryMode;
    std::optional<int> _maxRetries;
    std::optional<TimeSpan> _timeout;
    std::optional<HttpProxy> _proxy;
    std::string _proxyHost;
    int _proxyPort = -1;
};

/// A service's configuration for one server version and app.
template <typename Config>
Config ConfigFor(std::string serverVersion, std::string appId) {
    Config config;
    config.serverVersion = std::move(serverVersion);
    config.appId = std::move(appId);
    return config;
}

} // namespace Varka
