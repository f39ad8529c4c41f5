#include "platform/Clock.h"

DateTimeOffset IClock::OffsetNow() const {
    const DateTime now = UtcNow();
    return DateTimeOffset(now).ToOffset(UtcOffset(now));
}

DateTime IClock::ToLocal(DateTime time) const {
    if (time.Kind() == DateTimeKind::Local)
        return time;
    return (time + UtcOffset(time)).WithKind(DateTimeKind::Local);
}

DateTime IClock::ToUtc(DateTime time) const {
    if (time.Kind() == DateTimeKind::Utc)
        return time;
    // The offset depends on the answer, which matters in the hours around a change of the clocks.
    const DateTime estimate = time - UtcOffset(time);
    return (time - UtcOffset(estimate)).WithKind(DateTimeKind::Utc);
}
