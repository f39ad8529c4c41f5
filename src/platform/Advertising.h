#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum class AttributionEnvironment { Sandbox, Production };
/// How much the attribution service writes to the log.
enum class AttributionLogLevel {
    /// Logs everything the attribution service does.
    Verbose,
    /// Logs what helps in finding faults, and all below.
    Debug,
    /// Logs the main events, warnings and errors.
    Info,
    /// Logs warnings and errors.
    Warn,
    /// Logs errors only.
    Error,
    /// Logs nothing.
    Suppress,
};

/// Identifies the app to the attribution service.
struct AttributionSecret {
    /// The number of the app's secret, as the attribution service issued it.
    uint32_t id = 0;
    /// The first part of the secret, as the attribution service issued it.
    uint32_t info1 = 0;
    /// The second part of the secret.
    uint32_t info2 = 0;
    /// The third part of the secret.
    uint32_t info3 = 0;
    /// The fourth part of the secret.
    uint32_t info4 = 0;
};

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    std::function<void(const std::string&)> log;
    AttributionSecret secret;
};

/// The install-attribution service. It knows the advertising id, which may be empty, even before it is started.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    /// Android: answers once, later, on the main thread.
    virtual void QueryAdvertisingId(std::function<void(const std::string&)> answer) = 0;
    /// iOS.
    virtual std::string AdvertisingIdentifier() const = 0;
};

enum class ATTStatus { NotDetermined, Restricted, Denied, Authorized };

/// The iOS prompt that asks the player's leave to track.
class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;

    virtual ATTStatus Status() const = 0;
    /// Asks the player if need be; answers once, later, on the main thread.
    virtual void Request(std::function<void(ATTStatus)> answer) = 0;
};

/// Where iOS takes the conversion value for the ad network that brought the install.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void UpdateConversionValue(int value) = 0;
};
