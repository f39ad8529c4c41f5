/*
 * Keeps the persisted session record: a fresh state gets its first start time, and each
 * StartSession stamps the time, raises the count, announces the change and logs the session.
 */
#include "game/foundation/startup/SessionManager.h"

#include "core/reflection/Describe.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "platform/Platform.h"

DESCRIBE_SAVED(SessionManagerState)
    .Field("hasLoggedUser", &SessionManagerState::hasLoggedUser)
    .Field("sessionNum", &SessionManagerState::sessionNum)
    .Field("sessionStartTime", &SessionManagerState::sessionStartTime)
    .Field("firstSessionStartTime", &SessionManagerState::firstSessionStartTime);

DESCRIBE(SessionManager)
    .Property("SessionNumber", &SessionManager::SessionNumber)
    .Property("HasLoggedUser", &SessionManager::HasLoggedUser);

void SessionManager::LoadDefaultState() {
    PersistedManager::LoadDefaultState();
    InternalState().firstSessionStartTime = GameTime::Now();
}

void SessionManager::SetHasLoggedUser(bool logged) {
    // The exchange stores the new value and returns the old one, so setting the same value twice
    // notifies only once.
    if (std::exchange(InternalState().hasLoggedUser, logged) != logged)
        NotifyStateChanged();
}

void SessionManager::StartSession() {
    InternalState().sessionStartTime = DateTimeOffset(Platform::Clock().UtcNow());
    // Raised before the notification and the log call, so both come after the new number: a
    // default state goes from 0 to 1.
    ++InternalState().sessionNum;
    NotifyStateChanged();
    AppInterface::AnalyticsEventService->LogSession();
}
