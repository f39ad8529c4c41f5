/*
 * Links the tick count of DateTime to the calendar and to Unix time. The constructor turns a
 * checked date into days since FirstDay and then into ticks; CalendarDate goes the other way for
 * Year, Month and Day, working out the whole date on each call. FromUnix and ToUnix hold the
 * arithmetic of the Unix conversions, whatever the unit.
 */
#include "core/time/DateTime.h"

#include "core/Exception.h"
#include "core/text/Format.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int LastYear = 9999;
constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;

std::chrono::year_month_day CalendarDate(DateTime time) {
    return FirstDay + std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

bool Within(int value, int least, int most) {
    return value >= least && value <= most;
}

DateTime FromUnix(int64_t count, int64_t ticksEach) {
    // Clamping first keeps the product within int64_t; AddTicks then stops at the ends of the
    // DateTime range.
    const int64_t limit = DateTime::MaxTicks / ticksEach;
    return DateTime::UnixEpoch.AddTicks(std::clamp(count, -limit, limit) * ticksEach);
}

int64_t ToUnix(DateTime time, int64_t ticksEach) {
    // Dividing before subtracting rounds down for times before 1970 too: half a second before the
    // epoch gives 62135596799 - 62135596800 = -1, where dividing the difference would give 0.
    return time.Ticks() / ticksEach - DateTime::UnixEpoch.Ticks() / ticksEach;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The raw numbers are tested as well because chrono stores them in narrower types, where a
    // value out of range may change into a valid one. ok() catches days that the month lacks, such
    // as 30 February.
    const bool isDate = Within(year, 1, LastYear) && Within(month, 1, 12) && Within(day, 1, 31) && date.ok();
    if (!isDate || !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
        throw ArgumentOutOfRangeException(
            Format("There is no {0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}.", year, month, day, hour, minute, second));
    }
    const auto days = static_cast<int>((std::chrono::sys_days(date) - FirstDay).count());
    _ticks = TimeSpan(days, hour, minute, second).Ticks();
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromUnix(seconds, TimeSpan::TicksPerSecond);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

int64_t DateTime::ToUnixSeconds() const {
    return ToUnix(*this, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ToUnix(*this, TimeSpan::TicksPerMillisecond);
}
