/*
 * Formats time spans for display, with the shorter forms dropping the small units, and swaps one
 * bundle id for another in product ids. The day forms hand spans under a day or an hour down to
 * `ToHMSString`.
 */
#include "game/foundation/util/StringUtils.h"

#include "core/maths/Maths.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"

std::string StringUtils::ToHMSString(TimeSpan time) {
    if (time.Hours() > 0)
        return Format("{0}h {1}m", time.Hours(), time.Minutes());
    if (time.Minutes() > 0)
        return Format("{0}m {1}s", time.Minutes(), time.Seconds());
    // Rounds up, so a countdown with 0.2 seconds left shows "1s" and reaches "0s" only at zero.
    return Format("{0}s", Maths::CeilToInt(time.TotalSeconds()));
}

std::string StringUtils::ToDHMSString(TimeSpan time) {
    return time.Days() > 0 ? Format("{0}d {1}h", time.Days(), time.Hours()) : ToHMSString(time);
}

std::string StringUtils::ToDHMSStringFull(TimeSpan time) {
    if (time.Days() > 0)
        return Format("{0}d {1}h {2}m {3}s", time.Days(), time.Hours(), time.Minutes(), time.Seconds());
    if (time.Hours() > 0)
        return Format("{0}h {1}m {2}s", time.Hours(), time.Minutes(), time.Seconds());
    return ToHMSString(time);
}

std::string StringUtils::ToAndroidBundleID(std::string_view text) {
    // Text that does not contain the first id comes back unchanged.
    return Strings::Replace(text, "com.halvane.larkspurvoyage", "com.copperwillow.tarnia");
}
