#pragma once

#include "core/time/DateTime.h"

#include <map>
#include <mutex>
#include <vector>

namespace Varka {

enum class Metric {
    VarkaErrorCode,
    VarkaRequestID,
    VarkaId2,
    BytesProcessed,
    Exception,
    RedirectLocation,
    ResponseProcessingTime,
    ResponseUnmarshallTime,
    ResponseReadTime,
    StatusCode,
    AttemptCount,
    CredentialsRequestTime,
    HttpRequestTime,
    ProxyHost,
    ProxyPort,
    RequestSigningTime,
    RetryPauseTime,
    StringToSign,
    CanonicalRequest,
    CSMAttemptLatency,
    AsyncCall,
    ClientExecuteTime,
    MethodName,
    ServiceEndpoint,
    ServiceName,
    RequestSize,
    VarkaEdgeId,
};

std::string_view MetricName(Metric metric);

class RequestMetrics;

/// Times a metric for as long as it lives.
class [[nodiscard]] TimingEvent {
public:
    TimingEvent(RequestMetrics& metrics, Metric metric) : _metrics(metrics), _metric(metric) {}
    TimingEvent(const TimingEvent&) = delete;
    ~TimingEvent();

private:
    RequestMetrics& _metrics;
    Metric _metric;
};

/// What was measured during one call. Disabled metrics record nothing.
class RequestMetrics {
public:
    explicit RequestMetrics(bool isEnabled = false) : _isEnabled(isEnabled) {}

    bool IsEnabled() const { return _isEnabled; }

    TimingEvent StartEvent(Metric metric);
    void StopEvent(Metric metric);
    void AddProperty(Metric metric, std::string value);
    void SetCounter(Metric metric, int64_t value);
    void IncrementCounter(Metric metric);

    std::map<Metric, std::vector<std::string>> Properties() const;
    std::map<Metric, std::vector<TimeSpan>> Timings() const;
    std::map<Metric, int64_t> Counters() const;

    /// Empty when every timing was started and stopped in pairs.
    std::string GetErrors() const;
    /// One line, in the format that the logging settings ask for.
    std::string ToString() const;
    std::string ToJSON() const;

private:
    void RecordError(Metric metric, std::string_view message);
    std::string ToStandardText() const;

    const bool _isEnabled;
    mutable std::mutex _mutex;
    std::map<Metric, std::vector<std::string>> _properties;
    std::map<Metric, std::vector<TimeSpan>> _timings;
    std::map<Metric, int64_t> _counters;
    std::map<Metric, TimeSpan> _startedAt;
    std::vector<std::string> _errors;
};

} // namespace Varka
