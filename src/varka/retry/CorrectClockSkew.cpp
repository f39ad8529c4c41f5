#include "varka/retry/CorrectClockSkew.h"

#include "platform/Platform.h"
#include "varka/config/VarkaConfigs.h"
#include "varka/util/Uri.h"

namespace Varka::CorrectClockSkew {
namespace {

struct Corrections {
    std::optional<TimeSpan> manual;
    TimeSpan last;
    std::map<std::string, TimeSpan> byEndpoint;
};

std::mutex mutex;
GameStatic<Corrections> corrections;

/// A base address and the endpoint made from it differ in spelling, and must share their correction.
std::string KeyOf(std::string_view endpoint) {
    const std::optional<Uri> uri = Uri::TryParse(endpoint);
    return uri ? uri->ToString() : std::string(endpoint);
}

} // namespace

DateTime GetCorrectedUtcNowForEndpoint(std::string_view endpoint) {
    TimeSpan shift = GlobalClockCorrection().value_or(TimeSpan::Zero);
    if (VarkaConfigs.correctForClockSkew && shift == TimeSpan::Zero)
        shift = GetClockCorrectionForEndpoint(endpoint);
    return Platform::Clock().UtcNow() + shift;
}

TimeSpan GetClockCorrectionForEndpoint(std::string_view endpoint) {
    const std::lock_guard lock(mutex);
    const auto found = corrections.byEndpoint.find(KeyOf(endpoint));
    return found == corrections.byEndpoint.end() ? TimeSpan::Zero : found->second;
}

void SetClockCorrectionForEndpoint(std::string_view endpoint, TimeSpan correction) {
    const std::lock_guard lock(mutex);
    corrections.byEndpoint[KeyOf(endpoint)] = correction;
    corrections.last = correction;
}

TimeSpan ClockOffset() {
    const std::lock_guard lock(mutex);
    return corrections.last;
}

std::optional<TimeSpan> GlobalClockCorrection() {
    const std::lock_guard lock(mutex);
    return corrections.manual;
}

void SetGlobalClockCorrection(std::optional<TimeSpan> correction) {
    const std::lock_guard lock(mutex);
    corrections.manual = correction;
}

} // namespace Varka::CorrectClockSkew
