#pragma once

#include "core/tasks/Task.h"
#include "core/time/DateTime.h"

#include <memory>
#include <optional>
#include <vector>

/// One finished analytics record that waits to be delivered.
struct AnalyticsEvent {
    DateTime lastAttemptedSendTimestamp;
    /// Its form fields, as a JSON object of texts.
    std::string json;
    /// The send that this run of the game has started for it.
    std::optional<Task<>> SendTask;
};

/// Keeps records until the collector has acknowledged them.
class IAnalyticsEventServiceStorage {
public:
    virtual ~IAnalyticsEventServiceStorage() = default;

    virtual const std::vector<std::shared_ptr<AnalyticsEvent>>& GetUnacknowledgedEvents() const = 0;
    virtual void AddUnacknowledgedEvent(std::shared_ptr<AnalyticsEvent> event) = 0;
    virtual void RemoveUnacknowledgedEvent(const AnalyticsEvent& event) = 0;
};
