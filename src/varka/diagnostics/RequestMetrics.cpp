#include "varka/diagnostics/RequestMetrics.h"

#include "core/json/Json.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "platform/Platform.h"
#include "varka/config/VarkaConfigs.h"
#include "varka/util/VarkaSDKUtils.h"

#include <nlohmann/json.hpp>

namespace Varka {
namespace {

constexpr std::string_view MetricNames[] = {"VarkaErrorCode",
                                            "VarkaRequestID",
                                            "VarkaId2",
                                            "BytesProcessed",
                                            "Exception",
                                            "RedirectLocation",
                                            "ResponseProcessingTime",
                                            "ResponseUnmarshallTime",
                                            "ResponseReadTime",
                                            "StatusCode",
                                            "AttemptCount",
                                            "CredentialsRequestTime",
                                            "HttpRequestTime",
                                            "ProxyHost",
                                            "ProxyPort",
                                            "RequestSigningTime",
                                            "RetryPauseTime",
                                            "StringToSign",
                                            "CanonicalRequest",
                                            "CSMAttemptLatency",
                                            "AsyncCall",
                                            "ClientExecuteTime",
                                            "MethodName",
                                            "ServiceEndpoint",
                                            "ServiceName",
                                            "RequestSize",
                                            "VarkaEdgeId"};
static_assert(std::size(MetricNames) == size_t(Metric::VarkaEdgeId) + 1);

std::string Entry(Metric metric, const auto& values) {
    std::vector<std::string> texts;
    for (const auto& value : values)
        texts.push_back(ToText(value));
    return Format("{0} = {1}; ", MetricName(metric), Strings::Join(texts, ", "));
}

/// A lone value stands for itself, and several make an array.
Json OneOrMany(const Json& values) {
    return values.size() == 1 ? values.front() : values;
}

} // namespace

std::string_view MetricName(Metric metric) {
    return MetricNames[size_t(metric)];
}

TimingEvent::~TimingEvent() {
    _metrics.StopEvent(_metric);
}

TimingEvent RequestMetrics::StartEvent(Metric metric) {
    const std::lock_guard lock(_mutex);
    if (_isEnabled && !_startedAt.insert_or_assign(metric, Platform::Clock().Monotonic()).second)
        RecordError(metric, "Starting multiple events for the same metric");
    return {*this, metric};
}

void RequestMetrics::StopEvent(Metric metric) {
    if (!_isEnabled)
        return;
    const std::lock_guard lock(_mutex);
    if (const auto started = _startedAt.extract(metric))
        _timings[metric].push_back(Platform::Clock().Monotonic() - started.mapped());
    else
        RecordError(metric, "Trying to stop event that has not been started");
}

void RequestMetrics::AddProperty(Metric metric, std::string value) {
    const std::lock_guard lock(_mutex);
    if (_isEnabled)
        _properties[metric].push_back(std::move(value));
}

void RequestMetrics::SetCounter(Metric metric, int64_t value) {
    const std::lock_guard lock(_mutex);
    if (_isEnabled)
        _counters[metric] = value;
}

void RequestMetrics::IncrementCounter(Metric metric) {
    const std::lock_guard lock(_mutex);
    if (_isEnabled)
        ++_counters[metric];
}

std::map<Metric, std::vector<std::string>> RequestMetrics::Properties() const {
    const std::lock_guard lock(_mutex);
    return _properties;
}

std::map<Metric, std::vector<TimeSpan>> RequestMetrics::Timings() const {
    const std::lock_guard lock(_mutex);
    return _timings;
}

std::map<Metric, int64_t> RequestMetrics::Counters() const {
    const std::lock_guard lock(_mutex);
    return _counters;
}

std::string RequestMetrics::GetErrors() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string_view> inFlight;
    for (const auto& [metric, start] : _startedAt)
        inFlight.push_back(MetricName(metric));

    std::string text;
    if (!inFlight.empty())
        text += Format("Timings are still in flight: {0}.", Strings::Join(inFlight, ", "));
    if (!_errors.empty())
        text += Format("Logged {0} metrics errors: {1}", _errors.size(), Strings::Join(_errors, ""));
    return text;
}

std::string RequestMetrics::ToString() const {
    if (!_isEnabled)
        return "Metrics logging disabled";
    const LoggingConfig& logging = VarkaConfigs.loggingConfig;
    if (logging.logMetricsFormat == LogMetricsFormatOption::JSON)
        return ToJSON();

    std::string text;
    try {
        text = logging.logMetricsCustomFormatter ? logging.logMetricsCustomFormatter(*this) : ToStandardText();
    } catch (const std::exception& error) {
        text = Format("[Custom metrics formatter failed: {0}] {1}", error.what(), ToStandardText());
    }
    return Strings::Replace(Strings::Replace(text, "\r", "\\r"), "\n", "\\n");
}

std::string RequestMetrics::ToJSON() const {
    if (!_isEnabled)
        return "{ }";
    Json json = {{"properties", Json::object()}, {"timings", Json::object()}, {"counters", Json::object()}};
    for (const auto& [metric, values] : Properties())
        json["properties"][std::string(MetricName(metric))] = OneOrMany(values);
    for (const auto& [metric, timings] : Timings()) {
        Json milliseconds = Json::array();
        for (const TimeSpan timing : timings)
            milliseconds.push_back(timing.TotalMilliseconds());
        json["timings"][std::string(MetricName(metric))] = OneOrMany(milliseconds);
    }
    for (const auto& [metric, count] : Counters())
        json["counters"][std::string(MetricName(metric))] = count;
    return std::ranges::all_of(json, &Json::empty) ? "{ }" : WriteJson(json);
}

void RequestMetrics::RecordError(Metric metric, std::string_view message) {
    _errors.push_back(
        Format("{0} - {1} - {2}; ", VarkaSDKUtils::GetFormattedTimestampISO8601(), MetricName(metric), message));
}

std::string RequestMetrics::ToStandardText() const {
    std::string text;
    for (const auto& [metric, values] : Properties())
        text += Entry(metric, values);
    for (const auto& [metric, timings] : Timings())
        text += Entry(metric, timings);
    for (const auto& [metric, count] : Counters())
        text += Entry(metric, std::array{count});
    return text;
}

} // namespace Varka
