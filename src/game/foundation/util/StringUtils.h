#pragma once

#include "core/time/TimeSpan.h"

namespace StringUtils {

/// "2h 3m", "3m 4s" or "4s". Whole days are not shown.
std::string ToHMSString(TimeSpan time);
/// "1d 2h", or as `ToHMSString` under a day.
std::string ToDHMSString(TimeSpan time);
/// "1d 2h 3m 4s", from the first unit that is not zero.
std::string ToDHMSStringFull(TimeSpan time);

/// A product id as this store knows it.
std::string ToAndroidBundleID(std::string_view text);

} // namespace StringUtils
