#pragma once

#include "core/time/DateTime.h"

/// The clock of every game timer: UTC plus the time that has been skipped.
namespace GameTime {

DateTime Now();
/// What the device's own clock will show at that game time.
DateTime GetLocalTimeFromGameTime(DateTime gameTime);

} // namespace GameTime
