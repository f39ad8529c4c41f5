#include "varka/retry/CapacityManager.h"

#include "core/object/GameStatic.h"

#include <map>
#include <mutex>

namespace Varka {
namespace {

std::mutex budgetsMutex;
GameStatic<std::map<std::string, std::shared_ptr<RetryCapacity>>> budgets;

} // namespace

std::shared_ptr<RetryCapacity> CapacityManager::GetRetryCapacity(const std::string& serviceUrl) const {
    const std::lock_guard lock(budgetsMutex);
    std::shared_ptr<RetryCapacity>& budget = budgets[serviceUrl];
    if (!budget)
        budget = std::make_shared<RetryCapacity>(initialRetryTokens * retryCost);
    return budget;
}

bool CapacityManager::TryAcquireCapacity(RetryCapacity& capacity, CapacityType type) const {
    const int cost = type == CapacityType::Timeout ? timeoutRetryCost : retryCost;
    const std::lock_guard lock(budgetsMutex);
    if (capacity.availableCapacity < cost)
        return false;
    capacity.availableCapacity -= cost;
    return true;
}

void CapacityManager::ReleaseCapacity(CapacityType type, RetryCapacity& capacity) const {
    const std::lock_guard lock(budgetsMutex);
    capacity.availableCapacity = std::min(capacity.availableCapacity + AmountOf(type), capacity.maxCapacity);
}

int CapacityManager::AmountOf(CapacityType type) const {
    switch (type) {
    case CapacityType::Retry: return retryCost;
    case CapacityType::Timeout: return timeoutRetryCost;
    case CapacityType::Increment: break;
    }
    return noRetryIncrement;
}

} // namespace Varka
