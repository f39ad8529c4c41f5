/*
 * Holds the undelivered analytics records as saved state and serves as the storage of the event
 * service. `Initialize` passes this object to the service, which reaches the list through the
 * three storage methods; adding and removing also notify the persistence base of the change.
 */
#include "game/economy/analytics/AnalyticsManager.h"

#include "core/reflection/Describe.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameConfig.h"

DESCRIBE_SAVED(AnalyticsEvent)
    .Field("lastAttemptedSendTimestamp", &AnalyticsEvent::lastAttemptedSendTimestamp)
    .Field("json", &AnalyticsEvent::json);

DESCRIBE_SAVED(AnalyticsManagerState).Field("events", &AnalyticsManagerState::events);

DESCRIBE(AnalyticsManager).Property("UnacknowledgedCount", &AnalyticsManager::UnacknowledgedCount);

void AnalyticsManager::Initialize() {
    _eventService = RequireComponent<AnalyticsEventService>();
    _eventService->Initialize(AppInterface::Config->IsProduction() ? AnalyticsEventService::ProductionSchema
                                                                   : AnalyticsEventService::DevelopmentSchema,
                              *this);
}

void AnalyticsManager::LoadState(const Value& loadedState) {
    PersistedManager::LoadState(loadedState);
    // Runs after the base has filled the state, so that code walking the list meets no null
    // record.
    std::erase(InternalState().events, nullptr);
}

const std::vector<std::shared_ptr<AnalyticsEvent>>& AnalyticsManager::GetUnacknowledgedEvents() const {
    return InternalState().events;
}

void AnalyticsManager::AddUnacknowledgedEvent(std::shared_ptr<AnalyticsEvent> event) {
    InternalState().events.push_back(std::move(event));
    NotifyStateChanged();
}

void AnalyticsManager::RemoveUnacknowledgedEvent(const AnalyticsEvent& event) {
    // Matches by address, not content: of two records with equal JSON only the given one goes.
    std::erase_if(InternalState().events, [&](const auto& stored) { return stored.get() == &event; });
    NotifyStateChanged();
}
