/*
 * Converts the standard library's clocks into the game's ticks, with the system clock for dates
 * and the steady clock for measuring time.
 */
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

template <class Clock>
TimeSpan SinceEpoch() {
    return TimeSpan(std::chrono::duration_cast<Ticks>(Clock::now().time_since_epoch()).count());
}

} // namespace

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch + SinceEpoch<std::chrono::system_clock>();
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return TimeSpan::Zero;
    // The offset is in seconds east of UTC and includes summer time: 3600 for one hour ahead.
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

TimeSpan SystemClock::Monotonic() const {
    // The starting point is arbitrary, so only differences between readings have meaning.
    return SinceEpoch<std::chrono::steady_clock>();
}

void SystemClock::Sleep(TimeSpan duration) {
    std::this_thread::sleep_for(Ticks(duration.Ticks()));
}
