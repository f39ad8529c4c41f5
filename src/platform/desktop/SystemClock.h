#pragma once

#include "platform/Clock.h"

/// This machine's clocks and time zone.
class SystemClock : public IClock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
    TimeSpan Monotonic() const override;
    void Sleep(TimeSpan duration) override;
};
