/*
 * Adds up skipped time in a saved record: skips of 2 and 3 hours make 5.
 */
#include "game/foundation/persistence/VirtualTimeManager.h"

#include "core/reflection/Describe.h"

DESCRIBE_SAVED(VirtualTimeManagerState)
    .Named("VirtualTimeManager+StateType")
    .Field("skippedTime", &VirtualTimeManagerState::skippedTime);

DESCRIBE(VirtualTimeManager)
    .Property("SkippedTime", &VirtualTimeManager::SkippedTime)
    .Method("SkipTime", &VirtualTimeManager::SkipTime);

void VirtualTimeManager::SkipTime(TimeSpan timeToSkip) {
    InternalState().skippedTime += timeToSkip;
    // Without this, subscribers would not learn of the new total.
    NotifyStateChanged();
}
