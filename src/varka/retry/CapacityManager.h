#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace Varka {

enum class CapacityType { Increment, Retry, Timeout };

/// The retries that one base address may still be sent, so that a failing service is not flooded.
struct RetryCapacity {
    explicit RetryCapacity(int max) : maxCapacity(max), availableCapacity(max) {}

    const int maxCapacity;
    std::atomic<int> availableCapacity;
};

/// What a policy pays for a retry. Every manager draws on the same budget for an address, from any thread.
struct CapacityManager {
    std::shared_ptr<RetryCapacity> GetRetryCapacity(const std::string& serviceUrl) const;
    bool TryAcquireCapacity(RetryCapacity& capacity, CapacityType type) const;
    void ReleaseCapacity(CapacityType type, RetryCapacity& capacity) const;
    int AmountOf(CapacityType type) const;

    int initialRetryTokens;
    int retryCost;
    int noRetryIncrement;
    int timeoutRetryCost;
};

} // namespace Varka
