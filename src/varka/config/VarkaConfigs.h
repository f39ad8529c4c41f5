#pragma once

#include "core/object/GameStatic.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class IHttp;

namespace Varka {

class ClientConfig;
class RequestMetrics;

/// Flags. `LogFramework` is the game's log, and `SystemDiagnostics` the trace listeners of `Logger`.
enum LoggingOptions : int { LogNowhere = 0, LogFramework = 1, SystemDiagnostics = 2, Console = 16 };
enum class ResponseLoggingOption { Never, OnError, Always };
enum class LogMetricsFormatOption { Standard, JSON };

struct LoggingConfig {
    static constexpr size_t DefaultLogResponsesSizeLimit = 1024;

    /// A combination of `LoggingOptions`. Loggers follow a change at once.
    int logTo = LogNowhere;
    ResponseLoggingOption logResponses = ResponseLoggingOption::Never;
    size_t logResponsesSizeLimit = DefaultLogResponsesSizeLimit;
    bool logMetrics = false;
    LogMetricsFormatOption logMetricsFormat = LogMetricsFormatOption::Standard;
    std::function<std::string(const RequestMetrics&)> logMetricsCustomFormatter;
};

struct ProxyConfig {
    std::string host;
    std::optional<int> port;
    std::string username;
    std::string password;
};

/// Supplies the HTTP client for a configuration in place of the platform's.
using HttpClientFactory = std::function<std::shared_ptr<IHttp>(const ClientConfig&)>;

/// The process-wide settings of the runtime. They are written on the main thread, and a client copies those that
/// change during a game (the identity and the address) when its configuration is made.
struct RootConfig {
    std::optional<std::string> appId;
    /// The first label of the backend's host name.
    std::optional<std::string> serverVersion;
    std::string backendDomain = "api.tarnia.example";
    /// An explicit base address, which wins over the server version.
    std::optional<std::string> serviceURL;
    std::optional<std::string> userId;
    std::optional<std::string> authToken;

    /// The system name of a region.
    std::string varkaRegion;
    std::string varkaProfileName;
    std::string varkaProfilesLocation;
    std::string endpointDefinition;
    bool useSdkCache = true;
    bool correctForClockSkew = true;

    LoggingConfig loggingConfig;
    ProxyConfig proxyConfig;
    HttpClientFactory httpClientFactory;

    /// Replaces the random factor, from 0 up to 1, that spreads retries.
    std::function<double()> jitter;
};

inline GameStatic<RootConfig> VarkaConfigs;

} // namespace Varka
