/*
 * Derives game time from the platform clock and the skipped time that the virtual time manager
 * keeps. Both functions use the same offset, so one undoes what the other added.
 */
#include "game/foundation/GameTime.h"

#include "core/log/Log.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/VirtualTimeManager.h"
#include "platform/Platform.h"

namespace {

// Before the manager is registered this logs the caller's message and counts no time as skipped,
// so callers still get a usable time.
TimeSpan SkippedTime(std::string_view errorWithoutManager) {
    if (AppInterface::VirtualTimeManager)
        return AppInterface::VirtualTimeManager->SkippedTime();
    Log::Error(errorWithoutManager);
    return TimeSpan::Zero;
}

} // namespace

DateTime GameTime::Now() {
    return Platform::Clock().UtcNow() +
           SkippedTime("Trying to get game time before VirtualTimeManager is initialized.");
}

DateTime GameTime::GetLocalTimeFromGameTime(DateTime gameTime) {
    const TimeSpan skipped = SkippedTime("Trying to convert game time before VirtualTimeManager is initialized.");
    // With 2 hours skipped, a timer due at 15:00 game time is due at 13:00 real UTC, which is then
    // turned into local time.
    return Platform::Clock().ToLocal(gameTime - skipped);
}
