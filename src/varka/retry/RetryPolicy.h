#pragma once

#include "varka/diagnostics/Logger.h"
#include "varka/retry/CapacityManager.h"
#include "varka/retry/TokenBucket.h"

namespace Varka {

class ClientConfig;
struct ExecutionContext;

/// Decides whether a failed attempt is made again, and after how long.
class RetryPolicy {
public:
    virtual ~RetryPolicy() = default;

    int MaxRetries() const { return _maxRetries; }
    /// Null when the configuration does not throttle retries.
    const RetryCapacity* Capacity() const { return _retryCapacity.get(); }

    /// Whether to try again. If so, the retry has been paid for.
    bool Retry(ExecutionContext& context, const std::exception& error, const Logger& log);
    /// In milliseconds, before retry number `retries`.
    virtual int CalculateRetryDelay(int retries) const = 0;
    virtual void NotifySuccess(const ExecutionContext& context);
    /// May block or throw, to hold down the rate of attempts.
    virtual void ObtainSendToken(const ExecutionContext&) {}

    static bool IsThrottlingError(const std::exception& error);
    static bool IsServiceTimeoutError(const std::exception& error);
    static bool IsTransientError(const ExecutionContext& context, const std::exception& error);

protected:
    RetryPolicy(const ClientConfig& config, CapacityManager capacityManager);

    virtual bool OnRetry(const ExecutionContext& context, bool bypassAcquireCapacity, bool isThrottlingError);

private:
    int _maxRetries;
    CapacityManager _capacityManager;
    std::shared_ptr<RetryCapacity> _retryCapacity;
};

/// The legacy mode: each wait is four times the last.
class DefaultRetryPolicy : public RetryPolicy {
public:
    static constexpr int MaxBackoffInMilliseconds = 30'000;

    explicit DefaultRetryPolicy(const ClientConfig& config);
    int CalculateRetryDelay(int retries) const override;
};

/// Each wait is a random part of a limit that doubles.
class StandardRetryPolicy : public RetryPolicy {
public:
    static constexpr int MaxBackoffInMilliseconds = 20'000;

    explicit StandardRetryPolicy(const ClientConfig& config);
    int CalculateRetryDelay(int retries) const override;
};

/// The standard mode, which also slows all of the client's attempts once the service has throttled one.
class AdaptiveRetryPolicy : public StandardRetryPolicy {
public:
    using StandardRetryPolicy::StandardRetryPolicy;

    void NotifySuccess(const ExecutionContext& context) override;
    void ObtainSendToken(const ExecutionContext& context) override;

protected:
    bool OnRetry(const ExecutionContext& context, bool bypassAcquireCapacity, bool isThrottlingError) override;

private:
    TokenBucket _tokenBucket;
};

} // namespace Varka
