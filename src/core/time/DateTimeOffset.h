#pragma once

#include "core/time/DateTime.h"

/// A moment together with the offset from UTC of the clock it was read on. Comparison is by the moment alone.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    constexpr explicit DateTimeOffset(DateTime clockTime, TimeSpan offset = {})
        : _utc((clockTime - offset).WithKind(DateTimeKind::Utc)), _offset(offset) {}

    /// Reads what `DateTime::Parse` reads; a text without a zone is taken as UTC.
    static std::optional<DateTimeOffset> Parse(std::string_view text);

    constexpr DateTime UtcDateTime() const { return _utc; }
    /// What that clock showed.
    constexpr DateTime ClockTime() const { return (_utc + _offset).WithKind(DateTimeKind::Unspecified); }
    constexpr TimeSpan Offset() const { return _offset; }
    constexpr DateTimeOffset ToOffset(TimeSpan offset) const { return DateTimeOffset(_utc + offset, offset); }
    int64_t ToUnixSeconds() const { return _utc.ToUnixSeconds(); }
    int64_t ToUnixMilliseconds() const { return _utc.ToUnixMilliseconds(); }

    /// "MM/dd/yyyy HH:mm:ss +hh:mm", or a format of `DateTime::ToString`, in which K writes the offset.
    std::string ToString(std::string_view format = {}) const;

    constexpr DateTimeOffset operator+(TimeSpan span) const { return DateTimeOffset(ClockTime() + span, _offset); }
    constexpr DateTimeOffset operator-(TimeSpan span) const { return DateTimeOffset(ClockTime() - span, _offset); }
    constexpr TimeSpan operator-(const DateTimeOffset& other) const { return _utc - other._utc; }
    constexpr bool operator==(const DateTimeOffset& other) const { return _utc == other._utc; }
    constexpr std::strong_ordering operator<=>(const DateTimeOffset& other) const { return _utc <=> other._utc; }

private:
    DateTime _utc{0, DateTimeKind::Utc};
    TimeSpan _offset;
};
