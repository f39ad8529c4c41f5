#include "varka/retry/TokenBucket.h"

#include "platform/Platform.h"
#include "varka/util/VarkaSDKUtils.h"

#include <cmath>

namespace Varka {
namespace {

constexpr double MinFillRate = 0.5;
constexpr double MinCapacity = 1;
constexpr double Beta = 0.7;
constexpr double ScaleConstant = 0.4;
constexpr double Smoothing = 0.8;
constexpr double RateBucketSeconds = 0.5;
constexpr int MaxAttempts = 15;

double Now() {
    return Platform::Clock().Monotonic().TotalSeconds();
}

} // namespace

TokenBucket::TokenBucket()
    : _lastRefill(Now()), _lastThrottleTime(_lastRefill), _lastRateBucket(std::floor(_lastRefill)) {}

bool TokenBucket::TryAcquireToken(double amount, bool failFast, const CancellationToken& cancellation) {
    for (int attempt = 1;; ++attempt) {
        const std::optional<double> wait = TakeOrWaitTime(amount);
        if (!wait)
            return true;
        if (failFast || attempt == MaxAttempts)
            return false;
        VarkaSDKUtils::Sleep(int(std::ceil(*wait * 1000)), cancellation);
    }
}

void TokenBucket::UpdateClientSendingRate(bool isThrottlingError) {
    const std::lock_guard lock(_mutex);
    const double now = Now();
    UpdateMeasuredRate(now);
    Refill(now);

    if (isThrottlingError) {
        _lastMaxRate = _enabled ? std::min(_measuredRate, _fillRate) : _measuredRate;
        _lastThrottleTime = now;
        _enabled = true;
    }
    // The curve starts at Beta times the rate that was throttled, and is back at that rate after `window`.
    const double window = std::cbrt(_lastMaxRate * (1 - Beta) / ScaleConstant);
    const double onCurve = ScaleConstant * std::pow(now - _lastThrottleTime - window, 3) + _lastMaxRate;
    const double rate = std::min(onCurve, 2 * _measuredRate);

    _fillRate = std::max(rate, MinFillRate);
    _maxCapacity = std::max(rate, MinCapacity);
    _currentCapacity = std::min(_currentCapacity, _maxCapacity);
}

std::optional<double> TokenBucket::TakeOrWaitTime(double amount) {
    const std::lock_guard lock(_mutex);
    if (!_enabled)
        return std::nullopt;
    Refill(Now());
    if (amount > _currentCapacity)
        return (amount - _currentCapacity) / _fillRate;
    _currentCapacity -= amount;
    return std::nullopt;
}

void TokenBucket::Refill(double now) {
    _currentCapacity = std::min(_maxCapacity, _currentCapacity + (now - _lastRefill) * _fillRate);
    _lastRefill = now;
}

void TokenBucket::UpdateMeasuredRate(double now) {
    ++_requestCount;
    const double bucket = std::floor(now / RateBucketSeconds) * RateBucketSeconds;
    if (bucket <= _lastRateBucket)
        return;
    _measuredRate = std::lerp(_measuredRate, _requestCount / (bucket - _lastRateBucket), Smoothing);
    _requestCount = 0;
    _lastRateBucket = bucket;
}

} // namespace Varka
