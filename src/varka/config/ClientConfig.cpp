#include "varka/config/ClientConfig.h"

#include "varka/VarkaExceptions.h"
#include "varka/config/FallbackSettings.h"
#include "varka/regions/RegionEndpoint.h"
#include "varka/regions/VarkaRegion.h"
#include "varka/retry/CorrectClockSkew.h"
#include "varka/util/Uri.h"
#include "varka/util/VarkaSDKUtils.h"

namespace Varka {

std::string ClientConfig::DetermineServiceURL() const {
    if (serviceURL)
        return *serviceURL;
    if (serverVersion)
        return "https://" + *serverVersion + "." + VarkaConfigs.backendDomain;
    const Varka::RegionEndpoint* region = RegionEndpoint();
    if (!region)
        throw VarkaClientException("No ServerVersion or ServiceURL configured");
    return GetUrl(*region, regionEndpointServiceName, useHttp, useDualstackEndpoint);
}

std::string ClientConfig::GetUrl(const Varka::RegionEndpoint& region, std::string_view serviceName, bool useHttp,
                                 bool useDualStack) {
    const std::string host = region.GetEndpointForService(serviceName, useDualStack).hostname;
    return Uri((useHttp ? "http://" : "https://") + host).ToString();
}

void ClientConfig::Validate() const {
    if (serviceURL.value_or("").empty() && serverVersion.value_or("").empty())
        throw VarkaClientException("No ServerVersion or ServiceURL configured");
    if (!appId)
        throw VarkaClientException("No AppId configured");
}

const Varka::RegionEndpoint* ClientConfig::RegionEndpoint() const {
    if (!_regionEndpoint && _probeForRegionEndpoint)
        return FallbackRegionFactory::GetRegionEndpoint();
    return _regionEndpoint;
}

void ClientConfig::SetRegionEndpoint(const Varka::RegionEndpoint* region) {
    _regionEndpoint = region;
    _probeForRegionEndpoint = !region;
    serviceURL.reset();
}

RequestRetryMode ClientConfig::RetryMode() const {
    if (_retryMode || !useFallbackSettings)
        return _retryMode.value_or(RequestRetryMode::Legacy);
    return FallbackSettings::Current().retryMode.value_or(RequestRetryMode::Legacy);
}

int ClientConfig::MaxErrorRetry() const {
    if (_maxRetries)
        return *_maxRetries;
    if (RetryMode() == RequestRetryMode::Legacy)
        return MaxRetriesLegacyDefault;
    const std::optional<int> attempts = useFallbackSettings ? FallbackSettings::Current().maxAttempts : std::nullopt;
    return attempts ? std::max(*attempts, 1) - 1 : MaxRetriesDefault;
}

void ClientConfig::SetTimeout(std::optional<TimeSpan> timeout) {
    ValidateTimeout(timeout);
    _timeout = timeout;
}

void ClientConfig::ValidateTimeout(std::optional<TimeSpan> timeout) {
    if (!timeout)
        throw ArgumentNullException("timeout");
    if (*timeout != InfiniteTimeout && (*timeout <= TimeSpan::Zero || *timeout > MaxTimeout))
        throw ArgumentOutOfRangeException("timeout");
}

std::string ClientConfig::ProxyHost() const {
    return _proxyHost.empty() ? VarkaConfigs.proxyConfig.host : _proxyHost;
}

int ClientConfig::ProxyPort() const {
    return _proxyPort > 0 ? _proxyPort : VarkaConfigs.proxyConfig.port.value_or(0);
}

void ClientConfig::SetProxyHost(std::string host) {
    _proxyHost = std::move(host);
    RebuildProxy();
}

void ClientConfig::SetProxyPort(int port) {
    _proxyPort = port;
    RebuildProxy();
}

void ClientConfig::RebuildProxy() {
    if (ProxyHost().empty() || ProxyPort() <= 0)
        return;
    const ProxyConfig& global = VarkaConfigs.proxyConfig;
    _proxy = HttpProxy{ProxyHost() + ":" + std::to_string(ProxyPort()), global.username, global.password};
}

DateTime ClientConfig::CorrectedUtcNow() const {
    return CorrectClockSkew::GetCorrectedUtcNowForEndpoint(DetermineServiceURL());
}

TimeSpan ClientConfig::ClockOffset() const {
    return CorrectClockSkew::GlobalClockCorrection().value_or(
        CorrectClockSkew::GetClockCorrectionForEndpoint(DetermineServiceURL()));
}

void ClientConfig::CloneInto(ClientConfig& other) const {
    const Varka::RegionEndpoint* region = _regionEndpoint;
    if (!serviceURL.value_or("").empty()) {
        const std::optional<std::string> name = VarkaSDKUtils::DetermineRegion(*serviceURL);
        region = name ? &RegionEndpoint::GetBySystemName(*name) : nullptr;
    }
    other.SetRegionEndpoint(region);
    other.useHttp = useHttp;
    other.proxyCredentials = proxyCredentials;
    other.SetProxyHost(ProxyHost());
    other.SetProxyPort(ProxyPort());
}

} // namespace Varka
