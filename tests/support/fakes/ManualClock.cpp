/*
 * Keeps a wall clock and a monotonic clock that move together when time is advanced, though the
 * wall clock can also be set alone. A mutex guards them, so threads can read while a test moves
 * time.
 */
#include "support/fakes/ManualClock.h"

#include <algorithm>

DateTime ManualClock::UtcNow() const {
    std::lock_guard lock(_mutex);
    return _now;
}

TimeSpan ManualClock::UtcOffset(DateTime) const {
    // The date is ignored: one offset holds for all dates, with no daylight saving.
    std::lock_guard lock(_mutex);
    return _offset;
}

TimeSpan ManualClock::Monotonic() const {
    std::lock_guard lock(_mutex);
    return _monotonic;
}

void ManualClock::Sleep(TimeSpan duration) {
    // Advance takes the mutex itself, so it must finish before the lock below. A negative duration
    // moves neither clock, but is recorded as it was given.
    Advance(std::max(duration, TimeSpan::Zero));
    std::lock_guard lock(_mutex);
    _sleeps.push_back(duration);
}

void ManualClock::Advance(TimeSpan duration) {
    std::lock_guard lock(_mutex);
    _now += duration;
    _monotonic += std::max(duration, TimeSpan::Zero);
}

void ManualClock::SetUtcNow(DateTime now) {
    std::lock_guard lock(_mutex);
    _now = now.WithKind(DateTimeKind::Utc);
}

void ManualClock::SetUtcOffset(TimeSpan offset) {
    std::lock_guard lock(_mutex);
    _offset = offset;
}

std::vector<TimeSpan> ManualClock::Sleeps() const {
    std::lock_guard lock(_mutex);
    return _sleeps;
}
