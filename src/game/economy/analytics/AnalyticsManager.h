#pragma once

#include "game/economy/analytics/AnalyticsEvent.h"
#include "game/foundation/persistence/PersistedObject.h"

class AnalyticsEventService;

struct AnalyticsManagerState {
    std::vector<std::shared_ptr<AnalyticsEvent>> events;
};

/// Sets up the analytics client, and saves the records that it has not delivered yet.
class AnalyticsManager : public PersistedManager<AnalyticsManagerState>, public IAnalyticsEventServiceStorage {
public:
    AnalyticsEventService* EventService() const { return _eventService; }
    /// How many records wait to be taken by the collector.
    int UnacknowledgedCount() const { return static_cast<int>(InternalState().events.size()); }

    void Initialize() override;
    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;

    const std::vector<std::shared_ptr<AnalyticsEvent>>& GetUnacknowledgedEvents() const override;
    void AddUnacknowledgedEvent(std::shared_ptr<AnalyticsEvent> event) override;
    void RemoveUnacknowledgedEvent(const AnalyticsEvent& event) override;

private:
    Ref<AnalyticsEventService> _eventService;
};
