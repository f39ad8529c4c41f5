#pragma once

#include "platform/Clock.h"

#include <mutex>
#include <vector>

/// A clock that moves only when told to. Sleeping moves it at once. It starts at noon UTC on 1 May 2024.
class ManualClock : public IClock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
    TimeSpan Monotonic() const override;
    void Sleep(TimeSpan duration) override;

    /// Time passes. A negative duration moves only the wall clock.
    void Advance(TimeSpan duration);
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    /// The player sets the wall clock.
    void SetUtcNow(DateTime now);
    void SetUtcOffset(TimeSpan offset);
    /// The duration of every `Sleep` so far.
    std::vector<TimeSpan> Sleeps() const;

private:
    mutable std::mutex _mutex;
    DateTime _now = DateTime::Utc(2024, 5, 1, 12);
    TimeSpan _offset;
    TimeSpan _monotonic;
    std::vector<TimeSpan> _sleeps;
};
