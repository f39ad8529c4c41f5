/*
 * Keeps a duration as one signed 64-bit tick count and derives everything else from it. The From
 * functions that take a double round to milliseconds, the accessors divide the count into parts or
 * totals, and the additive operators replace an overflowing result with the limit on that side.
 * DateTime builds its own arithmetic on these operators.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed duration in ticks of 100 ns. Arithmetic stops at `MinValue` and `MaxValue` instead of wrapping.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    // Declared here and defined after the class, because a class is incomplete inside its own body
    // and cannot hold constexpr members of its own type.
    static const TimeSpan Zero, MinValue, MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // Parts may exceed their usual range, and the sum carries them: 26 hours read back as Days() 1
    // and Hours() 2. The tick constants are int64_t, so each product is 64 bits wide.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                 milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // These round to the nearest millisecond. NaN gives zero.
    static constexpr TimeSpan FromMilliseconds(double milliseconds) {
        // The largest whole count of milliseconds whose ticks fit in int64_t; the test against it
        // keeps the multiplication below from overflowing.
        constexpr double Limit = INT64_MAX / TicksPerMillisecond;
        if (milliseconds >= Limit || milliseconds <= -Limit)
            return TimeSpan(milliseconds > 0 ? INT64_MAX : INT64_MIN);
        // NaN fails both comparisons above and is the one value unequal to itself. It has to leave
        // before the cast, which is undefined for it.
        if (milliseconds != milliseconds)
            return {};
        // The cast drops the fraction, so a half is added away from zero first: 1.5 gives 2 and
        // -1.5 gives -2.
        return TimeSpan(static_cast<int64_t>(milliseconds + (milliseconds < 0 ? -0.5 : 0.5)) * TicksPerMillisecond);
    }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static constexpr TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static constexpr TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }
    /// Reads what `ToString()` writes; the seconds may be left out.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    // Division rounds toward zero, so the parts of a negative span are negative or zero: -90
    // minutes has Hours() -1 and Minutes() -30.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // The totals give the whole span in one unit, fraction included: 36 hours are 1.5 here, while
    // Days() gives 1.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// The length without its sign.
    constexpr TimeSpan Duration() const { return _ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or a picture of d, h, m, s and f such as "mm\:ss".
    std::string ToString(std::string_view format = {}) const;

    constexpr TimeSpan operator+(TimeSpan other) const {
        int64_t sum = 0;
        // A sum overflows only when both signs agree, so the sign of `other` tells which limit was
        // passed.
        return TimeSpan(__builtin_add_overflow(_ticks, other._ticks, &sum) ? Extreme(other._ticks > 0) : sum);
    }
    constexpr TimeSpan operator-(TimeSpan other) const {
        int64_t rest = 0;
        // A difference overflows only when the signs differ, so subtracting a negative span leads
        // to the upper limit.
        return TimeSpan(__builtin_sub_overflow(_ticks, other._ticks, &rest) ? Extreme(other._ticks < 0) : rest);
    }
    // Subtracting from zero stops at the limit, so negating MinValue gives MaxValue; Duration()
    // relies on this to return no negative span.
    constexpr TimeSpan operator-() const { return TimeSpan() - *this; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    /// Rounds to the nearest tick.
    TimeSpan operator*(double factor) const;
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr int64_t Extreme(bool positive) { return positive ? INT64_MAX : INT64_MIN; }

    int64_t _ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
