#pragma once

#include "core/time/TimeSpan.h"

enum class DateTimeKind { Unspecified, Utc, Local };

/// Pictures for `DateTime::ToString` and `DateTime::ParseExact`.
namespace DateFormats {
inline constexpr std::string_view Rfc822 = "ddd, dd MMM yyyy HH:mm:ss \\G\\M\\T";
inline constexpr std::string_view Sortable = "yyyy-MM-ddTHH:mm:ss";
inline constexpr std::string_view IsoSeconds = "yyyy-MM-ddTHH:mm:ssZ";
inline constexpr std::string_view IsoMilliseconds = "yyyy-MM-ddTHH:mm:ss.fffZ";
inline constexpr std::string_view RoundTrip = "yyyy-MM-ddTHH:mm:ss.fffffffK";
inline constexpr std::string_view BasicDate = "yyyyMMdd";
inline constexpr std::string_view BasicDateTime = "yyyyMMddTHHmmssZ";
inline constexpr std::string_view Universal = "yyyy-MM-dd HH:mm:ssZ";
} // namespace DateFormats

/// A moment in ticks of 100 ns since the start of year 1. The default is `MinValue`, the "empty" date.
/// Comparison ignores the kind, and arithmetic stops at `MinValue` and `MaxValue`.
/// The present time and the local zone come from `Platform::Clock()`.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static const DateTime MinValue, MaxValue, UnixEpoch;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), _kind(kind) {}
    /// Throws `ArgumentOutOfRangeException` when the calendar has no such moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(int64_t seconds);
    /// Reads ISO 8601 (extended or basic, with or without a time, fraction and zone), RFC 822 and what `ToString()`
    /// writes. A text with a zone gives UTC; one without gives an unspecified kind.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    constexpr int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    constexpr DateTime AddTicks(int64_t ticks) const { return *this + TimeSpan(ticks); }
    constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    /// "MM/dd/yyyy HH:mm:ss"; or one of "o", "r", "s" and "u"; or a picture of y, M, d, H, h, m, s, f, t, z and K in
    /// which "\x" and 'text' are literal. K writes "Z" for UTC and nothing otherwise.
    std::string ToString(std::string_view format = {}) const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(_ticks) + span).Ticks(), _kind); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime((TimeSpan(_ticks) - span).Ticks(), _kind); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{621'355'968'000'000'000, DateTimeKind::Utc};
