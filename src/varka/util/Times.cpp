#include "varka/util/VarkaSDKUtils.h"

#include "platform/Platform.h"
#include "varka/config/ClientConfig.h"
#include "varka/retry/CorrectClockSkew.h"

#include <cmath>

namespace Varka::VarkaSDKUtils {
namespace {

int64_t RoundedEpochSeconds(DateTime dateTime) {
    return std::llrint(GetTimeSpanInTicks(dateTime).TotalSeconds());
}

} // namespace

DateTime CorrectedUtcNow() {
    return Platform::Clock().UtcNow() + CorrectClockSkew::GlobalClockCorrection().value_or(TimeSpan::Zero);
}

std::string FormattedCurrentTimestampRFC822() {
    return GetFormattedTimestampRFC822(0);
}

std::string GetFormattedTimestampRFC822(int minutesFromNow) {
    return CorrectedUtcNow().AddMinutes(minutesFromNow).ToString(DateFormats::Rfc822);
}

std::string GetFormattedTimestampISO8601(int minutesFromNow) {
    return GetFormattedTimestampISO8601(CorrectedUtcNow().AddMinutes(minutesFromNow));
}

std::string GetFormattedTimestampISO8601(DateTime dateTime) {
    return dateTime.ToString(DateFormats::IsoMilliseconds);
}

std::string GetFormattedTimestampISO8601(const ClientConfig& config) {
    return GetFormattedTimestampISO8601(config.CorrectedUtcNow());
}

TimeSpan GetTimeSpanInTicks(DateTime dateTime) {
    return Platform::Clock().ToUtc(dateTime) - DateTime::UnixEpoch;
}

int ConvertToUnixEpochSeconds(DateTime dateTime) {
    const int64_t seconds = RoundedEpochSeconds(dateTime);
    if (!std::in_range<int>(seconds))
        throw OverflowException("The date is too far from 1970 for a 32-bit count of seconds.");
    return int(seconds);
}

std::string ConvertToUnixEpochSecondsString(DateTime dateTime) {
    return std::to_string(RoundedEpochSeconds(dateTime));
}

double ConvertToUnixEpochSecondsDouble(DateTime dateTime) {
    return std::rint(GetTimeSpanInTicks(dateTime).TotalMilliseconds()) / 1000.0;
}

double ConvertToUnixEpochMilliSeconds(DateTime dateTime) {
    return ConvertToUnixEpochSecondsDouble(dateTime);
}

int64_t ConvertDateTimetoMilliseconds(DateTime dateTime) {
    return ConvertTimeSpanToMilliseconds(GetTimeSpanInTicks(dateTime));
}

int64_t ConvertTimeSpanToMilliseconds(TimeSpan span) {
    return span.Ticks() / TimeSpan::TicksPerMillisecond;
}

DateTime ConvertFromUnixEpochSeconds(int seconds) {
    return Platform::Clock().ToLocal(DateTime::FromUnixSeconds(seconds));
}

void Sleep(int milliseconds, const CancellationToken& cancellation) {
    constexpr int CancellationCheckMilliseconds = 20;
    for (int left = milliseconds; left > 0 && !cancellation.IsCancellationRequested();
         left -= CancellationCheckMilliseconds)
        Platform::Clock().Sleep(TimeSpan::FromMilliseconds(std::min(left, CancellationCheckMilliseconds)));
    cancellation.ThrowIfCancellationRequested();
}

} // namespace Varka::VarkaSDKUtils
