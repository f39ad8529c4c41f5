#include "varka/retry/RetryPolicy.h"

#include "platform/Platform.h"
#include "varka/pipeline/ExecutionContext.h"
#include "varka/retry/CorrectClockSkew.h"

#include <cmath>
#include <random>

namespace Varka {
namespace {

using ExceptionUtils::FindInnerException;
using ExceptionUtils::IsInnerException;

constexpr std::string_view ThrottlingErrorCodes[] = {"Throttling",
                                                     "ThrottlingException",
                                                     "ThrottledException",
                                                     "RequestThrottledException",
                                                     "TooManyRequestsException",
                                                     "ProvisionedThroughputExceededException",
                                                     "TransactionInProgressException",
                                                     "RequestLimitExceeded",
                                                     "BandwidthLimitExceeded",
                                                     "LimitExceededException",
                                                     "RequestThrottled",
                                                     "SlowDown",
                                                     "PriorRequestNotComplete"};
constexpr std::string_view TimeoutErrorCodes[] = {"RequestTimeout", "RequestTimeoutException"};
constexpr std::string_view ClockSkewErrorCodes[] = {
    "RequestTimeTooSkewed",  "RequestExpired", "InvalidSignatureException",
    "SignatureDoesNotMatch", "AuthFailure",    "RequestInTheFuture"};
constexpr int TransientStatuses[] = {500, 502, 503, 504};
constexpr int Ok = 200, MisdirectedRequest = 421;
constexpr TimeSpan ClockSkewMaxThreshold = TimeSpan::FromMinutes(5);

const VarkaServiceException* AsServiceError(const std::exception& error) {
    return dynamic_cast<const VarkaServiceException*>(&error);
}

bool HasCodeAmong(const std::exception& error, std::span<const std::string_view> codes) {
    const VarkaServiceException* answered = AsServiceError(error);
    return answered && std::ranges::any_of(codes, [&](std::string_view code) {
               return Strings::EqualsIgnoreCase(code, answered->errorCode);
           });
}

bool IsTransientAnswer(const VarkaServiceException& error) {
    if (error.Retryable())
        return true;
    if (std::ranges::count(TransientStatuses, error.statusCode) > 0)
        return !RetryPolicy::IsThrottlingError(error);
    return error.statusCode == Ok && dynamic_cast<const VarkaUnmarshallingException*>(&error);
}

bool RetryForException(ExecutionContext& context, const std::exception& error) {
    if (RetryPolicy::IsThrottlingError(error) || RetryPolicy::IsTransientError(context, error) ||
        RetryPolicy::IsServiceTimeoutError(error))
        return true;
    const VarkaServiceException* answered = AsServiceError(error);
    return answered && answered->statusCode == MisdirectedRequest && context.endpointDiscoveryRetries++ == 0;
}

/// From the answer's "Date" header, or else from a message such as "Expired (20240305T090405Z - 5 min.)".
std::optional<DateTime> ServerTimeOf(const std::exception& error) {
    const auto* answered = FindInnerException<HttpErrorResponseException>(error);
    if (const HttpHeader* date = answered ? FindHeader(answered->response.headers, "Date") : nullptr) {
        if (const auto time = DateTime::ParseExact(date->value, DateFormats::Rfc822))
            return time;
    }
    const std::string_view message = error.what();
    const size_t bracket = message.find('(');
    if (bracket == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = message.substr(bracket + 1);
    return DateTime::ParseExact(rest.substr(0, std::min(rest.find(" + "), rest.find(" - "))),
                                DateFormats::BasicDateTime);
}

/// Stores the correction that a failure reveals. True if the next attempt will be signed with it.
bool CorrectClock(ExecutionContext& context, const std::exception& error, const Logger& log) {
    if (!HasCodeAmong(error, ClockSkewErrorCodes) && context.request->httpMethod != "HEAD")
        return false;
    const std::string endpoint = ToText(context.request->endpoint);
    const DateTime realNow = Platform::Clock().UtcNow();
    const DateTime correctedNow = CorrectClockSkew::GetCorrectedUtcNowForEndpoint(endpoint);
    const std::optional<DateTime> serverTime = ServerTimeOf(error);
    if (!serverTime || (correctedNow - *serverTime).Duration() <= ClockSkewMaxThreshold)
        return false;

    const TimeSpan correction = *serverTime - realNow;
    log.InfoFormat("Identified clock skew: local time = {0}, local time with correction = {1}, current clock skew "
                   "correction = {2}, server time = {3}, service endpoint = {4}.",
                   realNow, correctedNow, context.config.ClockOffset(), *serverTime, endpoint);
    CorrectClockSkew::SetClockCorrectionForEndpoint(endpoint, correction);
    if (!VarkaConfigs.correctForClockSkew || CorrectClockSkew::GlobalClockCorrection())
        return false;

    log.InfoFormat("Setting clock skew correction: new clock skew correction = {0}, service endpoint = {1}.",
                   correction, endpoint);
    context.isSigned = false;
    return true;
}

/// Not from the game's random numbers: drawing those on a worker would change what a seed plays out to.
double Jitter() {
    if (VarkaConfigs.jitter)
        return VarkaConfigs.jitter();
    std::random_device device;
    return std::uniform_real_distribution(0.0, 1.0)(device);
}

} // namespace

RetryPolicy::RetryPolicy(const ClientConfig& config, CapacityManager capacityManager)
    : _maxRetries(config.MaxErrorRetry()), _capacityManager(capacityManager) {
    if (config.throttleRetries)
        _retryCapacity = _capacityManager.GetRetryCapacity(config.DetermineServiceURL());
}

bool RetryPolicy::Retry(ExecutionContext& context, const std::exception& error, const Logger& log) {
    if (context.retries >= _maxRetries || !context.request->IsRequestStreamRewindable())
        return false;
    const bool isClockSkew = CorrectClock(context, error, log);
    if (!isClockSkew && !RetryForException(context, error))
        return false;
    context.lastCapacityType = IsServiceTimeoutError(error) ? CapacityType::Timeout : CapacityType::Retry;
    return OnRetry(context, isClockSkew, IsThrottlingError(error));
}

void RetryPolicy::NotifySuccess(const ExecutionContext& context) {
    if (_retryCapacity)
        _capacityManager.ReleaseCapacity(context.lastCapacityType, *_retryCapacity);
}

bool RetryPolicy::IsThrottlingError(const std::exception& error) {
    const VarkaServiceException* answered = AsServiceError(error);
    return (answered && answered->Retryable().value_or(RetryableDetails()).throttling) ||
           HasCodeAmong(error, ThrottlingErrorCodes);
}

bool RetryPolicy::IsServiceTimeoutError(const std::exception& error) {
    return HasCodeAmong(error, TimeoutErrorCodes);
}

bool RetryPolicy::IsTransientError(const ExecutionContext& context, const std::exception& error) {
    if (IsInnerException<IOException>(error) || IsInnerException<HttpRequestException>(error) ||
        IsInnerException<ObjectDisposedException>(error))
        return true;
    if (const VarkaServiceException* answered = AsServiceError(error))
        return IsTransientAnswer(*answered);
    return dynamic_cast<const OperationCanceledException*>(&error) && !context.cancellation.IsCancellationRequested();
}

bool RetryPolicy::OnRetry(const ExecutionContext& context, bool bypassAcquireCapacity, bool) {
    return bypassAcquireCapacity || !_retryCapacity ||
           _capacityManager.TryAcquireCapacity(*_retryCapacity, context.lastCapacityType);
}

DefaultRetryPolicy::DefaultRetryPolicy(const ClientConfig& config)
    : RetryPolicy(config, {.initialRetryTokens = 100, .retryCost = 5, .noRetryIncrement = 1, .timeoutRetryCost = 5}) {}

int DefaultRetryPolicy::CalculateRetryDelay(int retries) const {
    constexpr double UnitMilliseconds = 100;
    return int(std::min<double>(std::pow(4, retries) * UnitMilliseconds, MaxBackoffInMilliseconds));
}

StandardRetryPolicy::StandardRetryPolicy(const ClientConfig& config)
    : RetryPolicy(config, {.initialRetryTokens = 100, .retryCost = 5, .noRetryIncrement = 1, .timeoutRetryCost = 10}) {}

int StandardRetryPolicy::CalculateRetryDelay(int retries) const {
    constexpr double FirstLimitMilliseconds = 1000;
    const double delay = std::ldexp(Jitter() * FirstLimitMilliseconds, retries - 1);
    return int(std::rint(std::min<double>(delay, MaxBackoffInMilliseconds)));
}

void AdaptiveRetryPolicy::NotifySuccess(const ExecutionContext& context) {
    _tokenBucket.UpdateClientSendingRate(false);
    StandardRetryPolicy::NotifySuccess(context);
}

void AdaptiveRetryPolicy::ObtainSendToken(const ExecutionContext& context) {
    const bool failFast = context.config.fastFailRequests;
    if (_tokenBucket.TryAcquireToken(1, failFast, context.cancellation))
        return;
    const std::string what = context.retries == 0
                                 ? "The initial request cannot be attempted because capacity could not be obtained"
                                 : "While attempting to retry a request error capacity could not be obtained";
    const std::string why =
        failFast ? ". The client is configured to fail fast and there is insufficent capacity to attempt the request."
                 : ". There is insufficent capacity to attempt the request after attempting to obtain capacity "
                   "multiple times.";
    throw VarkaClientException(what + why, std::current_exception());
}

bool AdaptiveRetryPolicy::OnRetry(const ExecutionContext& context, bool bypassAcquireCapacity, bool isThrottlingError) {
    _tokenBucket.UpdateClientSendingRate(isThrottlingError);
    return StandardRetryPolicy::OnRetry(context, bypassAcquireCapacity, isThrottlingError);
}

} // namespace Varka
