#pragma once

#include "core/time/DateTimeOffset.h"

/// The device's clocks and its time zone. Any thread may use it.
class IClock {
public:
    virtual ~IClock() = default;

    /// The wall clock, which the player can set forward or back.
    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    /// Time since an arbitrary start. It never goes back.
    virtual TimeSpan Monotonic() const = 0;
    virtual void Sleep(TimeSpan duration) = 0;

    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    DateTimeOffset OffsetNow() const;
    /// A time of unspecified kind is taken as UTC.
    DateTime ToLocal(DateTime time) const;
    /// A time of unspecified kind is taken as local.
    DateTime ToUtc(DateTime time) const;
};
