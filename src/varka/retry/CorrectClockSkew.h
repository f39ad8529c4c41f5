#pragma once

#include "core/time/DateTime.h"

/// How far the device's clock is from each endpoint's. Any thread may use it.
namespace Varka::CorrectClockSkew {

DateTime GetCorrectedUtcNowForEndpoint(std::string_view endpoint);
TimeSpan GetClockCorrectionForEndpoint(std::string_view endpoint);
void SetClockCorrectionForEndpoint(std::string_view endpoint, TimeSpan correction);
/// The correction that was set last, for whichever endpoint.
TimeSpan ClockOffset();

/// The manual correction, which replaces the measured ones.
std::optional<TimeSpan> GlobalClockCorrection();
void SetGlobalClockCorrection(std::optional<TimeSpan> correction);

} // namespace Varka::CorrectClockSkew
