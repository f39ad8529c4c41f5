#pragma once

#include "core/tasks/Cancellation.h"

#include <mutex>
#include <optional>

namespace Varka {

/// Limits the rate of attempts once a service has throttled one: the rate drops at each throttling and climbs back
/// along a cubic curve. Times are in seconds and rates in tokens a second.
class TokenBucket {
public:
    TokenBucket();

    /// Waits for the tokens unless `failFast`. False if they could not be had.
    bool TryAcquireToken(double amount, bool failFast, const CancellationToken& cancellation);
    void UpdateClientSendingRate(bool isThrottlingError);

private:
    /// Takes the tokens and gives nothing, or gives the time until there will be enough.
    std::optional<double> TakeOrWaitTime(double amount);
    void Refill(double now);
    void UpdateMeasuredRate(double now);

    std::mutex _mutex;
    bool _enabled = false;
    double _fillRate = 0;
    double _maxCapacity = 0;
    double _currentCapacity = 0;
    double _lastRefill;
    double _lastThrottleTime;
    double _lastMaxRate = 0;
    double _measuredRate = 0;
    double _lastRateBucket;
    int _requestCount = 0;
};

} // namespace Varka
