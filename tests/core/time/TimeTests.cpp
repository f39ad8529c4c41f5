/*
 * Checks the time types at their limits and through their text forms. Durations and dates are
 * pushed past their range to show that they clamp, then written, parsed back and compared, while
 * malformed text must give an empty result instead of an exception. Each test builds its own
 * values, so the order they run in does not matter.
 */
#include "core/Exception.h"
#include "core/time/DateTimeOffset.h"

#include <gtest/gtest.h>

TEST(TimeSpan, RoundsToMillisecondsAndNeverWraps) {
    // -1.6 ms rounds to -2 ms, and at 10,000 ticks per millisecond that is -20,000.
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0016).Ticks(), -20'000);
    EXPECT_EQ(TimeSpan::FromDays(NAN), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::FromDays(1e30) + TimeSpan(1), TimeSpan::MaxValue);
    EXPECT_EQ(DateTime::UnixEpoch + TimeSpan::MaxValue, DateTime::MaxValue);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue);
}

TEST(TimeSpan, ReadsWhatItWrites) {
    EXPECT_EQ((-TimeSpan(1, 2, 3, 4, 500)).ToString(), "-1.02:03:04.5000000");
    for (const TimeSpan span : {TimeSpan::Zero, TimeSpan(-1), TimeSpan(3, 0, 59, 1), TimeSpan::MaxValue})
        EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
    // A bare number is refused, as are hours above 23, minutes above 59 and trailing characters.
    for (const char* text : {"", "5", "24:00:00", "1:60", "1:00:00x", "99999999.00:00:00"})
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime::Utc(1970, 1, 1), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::Utc(2000, 1, 1).ToUnixSeconds(), 946'684'800);
    EXPECT_EQ(DateTime::Utc(2024, 2, 28).AddDays(1).Day(), 29);
    EXPECT_EQ(DateTime::MaxValue.ToString("o"), "9999-12-31T23:59:59.9999999");
    // 2100 divides by 100 but not by 400, so it has no 29 February.
    EXPECT_THROW(DateTime(2100, 2, 29), ArgumentOutOfRangeException);
}

TEST(DateTime, WritesAndReadsEveryForm) {
    // 1,239,999 ticks are 0.1239999 s, so "fff" must cut to 123, where rounding would give 124.
    const DateTime time = DateTime::Utc(2024, 5, 1, 13, 45, 7).AddTicks(1'239'999);
    const std::pair<std::string_view, const char*> forms[] = {
        {DateFormats::Rfc822, "Wed, 01 May 2024 13:45:07 GMT"},
        {DateFormats::RoundTrip, "2024-05-01T13:45:07.1239999Z"},
        {"yyyy-MM-dd\\THH:mm:ss.fff\\Z", "2024-05-01T13:45:07.123Z"},
        {DateFormats::BasicDateTime, "20240501T134507Z"},
        {DateFormats::BasicDate, "20240501"},
        {"s", "2024-05-01T13:45:07"},
        {"u", "2024-05-01 13:45:07Z"},
        {"", "05/01/2024 13:45:07"},
    };
    for (const auto& [format, text] : forms) {
        EXPECT_EQ(time.ToString(format), text);
        // Compared as text, since most forms drop the fraction or the time of day and cannot
        // restore the original value.
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToString(format), text);
        EXPECT_EQ(DateTime::ParseExact(text, format), DateTime::Parse(text)) << text;
    }
    for (const char* text : {"", "2023-02-29", "2024-05-01T24:00:00", "2024-05-01T13:45:07+99:00", "2024-05-01x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTimeOffset, KeepsItsZone) {
    const DateTimeOffset time = DateTimeOffset::Parse("2024-05-01T22:00:00-03:30").value();
    // 22:00 at -03:30 is 01:30 UTC on the next day.
    EXPECT_EQ(time.UtcDateTime(), DateTime::Utc(2024, 5, 2, 1, 30));
    EXPECT_EQ(time.ToString(), "05/01/2024 22:00:00 -03:30");
    EXPECT_EQ(time.ToString("u"), "2024-05-02 01:30:00Z");
}
