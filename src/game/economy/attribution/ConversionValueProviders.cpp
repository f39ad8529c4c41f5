/*
 * Computes a conversion value of at most 63 in three ways: from spending alone, from play time and
 * then spending, or from both packed into bits. Each constructor validates the config that it
 * copies, so the calculations can rely on its limits. A caller asks `ShouldSendConversionEvent`,
 * reads `CurrentConversionValue`, reports it, and then calls `DidSendConversionEvent`, which
 * stores the value through the persister. The value itself is not cached: every call works it out
 * again from the persister, the config and, where play time counts, the clock.
 */
#include "game/economy/attribution/ConversionValueProviders.h"

#include "core/log/Log.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace {

/// The basic provider gives each of its two buckets half of the bits.
constexpr int BucketBits = BasicConversionValueProvider::MaxBits / 2;
constexpr int UntrackedRevenue = -1;

// Returns the index of the first bucket that takes in the revenue. Validation allows gaps between
// buckets, and negative revenue lies below the first one, so a miss is possible; it is logged, and
// the caller chooses the fallback.
std::optional<int> FindRevenueBucket(const ConversionValueConfig& config, int revenue) {
    for (int i = 0; i < config.RevenueBucketCount(); ++i) {
        if (config.RevenueBuckets[i].InRange(revenue))
            return i;
    }
    Log::Error("Unable to match conversion bucket for revenue {0}.", revenue);
    return std::nullopt;
}

/// How many whole windows have passed, counting whole hours only. A clock that was set back gives none.
int WindowsSince(DateTime start, float windowHours) {
    // The hours are floored before the division. After 23.9 hours, windows of 12 give 23 / 12, so
    // 1; windows of 0.5 give 1 / 0.5 = 2 after 1.9 hours, not 3.
    const float hours = std::floor(static_cast<float>((Platform::Clock().UtcNow() - start).TotalHours()));
    return std::max(0, static_cast<int>(hours / windowHours));
}

bool CheckRange(int start, int exclusiveEnd) {
    const bool isValid = BasicConversionValueProvider::IsRangeValid(start, exclusiveEnd);
    if (!isValid)
        Log::Error("Requested bits range is invalid: [{0}-{1}]", start, exclusiveEnd);
    return isValid;
}

} // namespace

RevenueConversionValueProvider::RevenueConversionValueProvider(const RevenueConversionValueConfig& config,
                                                               Persistence& persister)
    : config(config), persister(persister) {
    config.Validate();
}

RevenueConversionValueProvider::RevenueConversionValueProvider(Persistence& persister)
    : RevenueConversionValueProvider(RevenueConversionValueConfig(), persister) {}

bool RevenueConversionValueProvider::ShouldSendConversionEvent() const {
    return persister.LastConversionValueSent() < CurrentConversionValue();
}

int RevenueConversionValueProvider::CurrentConversionValue() const {
    return std::min(FindRevenueBucket(config, persister.TotalRevenueInCents()).value_or(0), MaxConversionValue);
}

void RevenueConversionValueProvider::DidSendConversionEvent(DateTimeOffset, int conversionValue) {
    // Stored before the event is raised, so a listener that asks for the last value sent already
    // gets this one.
    persister.SetLastConversionValueSent(conversionValue);
    SentConversionEvent.Raise(conversionValue);
}

PrototypeConversionValueProvider::PrototypeConversionValueProvider(const PrototypeConversionValueConfig& config,
                                                                   Persistence& persister)
    : config(config), persister(persister) {
    config.Validate();
}

PrototypeConversionValueProvider::PrototypeConversionValueProvider(Persistence& persister)
    : PrototypeConversionValueProvider(PrototypeConversionValueConfig(), persister) {}

bool PrototypeConversionValueProvider::ShouldSendConversionEvent() const {
    return persister.LastConversionValueSent() < CurrentConversionValue();
}

int PrototypeConversionValueProvider::CurrentConversionValue() const {
    const DateTime start = persister.FirstSessionStartTime();
    const int revenue = persister.TotalRevenueInCents();
    // Zero revenue skips the lookup, since the first bucket takes in 0 and would make a player who
    // has spent nothing look like a spender. Revenue that matches no bucket is also treated as
    // unspent.
    const std::optional<int> bucket = revenue == 0 ? std::nullopt : FindRevenueBucket(config, revenue);
    // Held at the last retention bucket, so that a long stay without spending never reaches the
    // values reserved for spenders.
    if (!bucket)
        return std::min(
            {WindowsSince(start, config.RetentionWindowHours), config.RetentionBucketCount() - 1, MaxConversionValue});

    // Each revenue window takes one block of values, with one value for each bucket. With the
    // default hours and two buckets, bucket 1 after 25 hours gives 24 + 2 * 2 + 1 = 29.
    const int value = config.RetentionBucketCount() +
                      WindowsSince(start, config.RevenueWindowHours) * config.RevenueBucketCount() + *bucket;
    // Once the tracked hours are over, the last value sent is returned, so
    // `ShouldSendConversionEvent` finds no rise. In the same example, hour 48 gives at least 24 +
    // 4 * 2 = 32, which is not below the total of 32.
    return std::min(value < config.TotalBuckets() ? value : persister.LastConversionValueSent(), MaxConversionValue);
}

void PrototypeConversionValueProvider::DidSendConversionEvent(DateTimeOffset, int conversionValue) {
    persister.SetLastConversionValueSent(conversionValue);
    SentConversionEvent.Raise(conversionValue);
}

BasicConversionValueProvider::BasicConversionValueProvider(const BasicConversionValueConfig& config,
                                                           Persistence& persister)
    : config(config), persister(persister) {
    // Three bits hold 0 to 7, so at most 8 revenue buckets pass. This applies even if revenue is
    // not tracked.
    config.Validate(MaxValueForBits(BucketBits));
}

BasicConversionValueProvider::BasicConversionValueProvider(Persistence& persister)
    : BasicConversionValueProvider(BasicConversionValueConfig(), persister) {}

bool BasicConversionValueProvider::IsRangeValid(int start, int exclusiveEnd) {
    return start >= 0 && start < exclusiveEnd && exclusiveEnd <= MaxBits;
}

int BasicConversionValueProvider::SetBits(int currentValue, int value, int start, int exclusiveEnd) {
    if (!CheckRange(start, exclusiveEnd))
        return 0;
    const int width = exclusiveEnd - start;
    if (value > MaxValueForBits(width)) {
        Log::Error("Cannot set {0} bits to value greater than {1}", width, MaxValueForBits(width));
        return 0;
    }
    // Positions count from the most significant bit, so the distance from the end of the range to
    // the last bit is the shift. Range [0, 3) shifts by 3, and [3, 6) by 0.
    const int shift = MaxBits - exclusiveEnd;
    // Clears the range first, so an old value there does not mix with the new one; bits outside
    // the range stay.
    return (currentValue & ~(CreateOffMask(width) << shift)) | (value << shift);
}

int BasicConversionValueProvider::GetBits(int currentValue, int start, int exclusiveEnd) {
    if (!CheckRange(start, exclusiveEnd))
        return 0;
    return (currentValue >> (MaxBits - exclusiveEnd)) & CreateOffMask(exclusiveEnd - start);
}

bool BasicConversionValueProvider::ShouldSendConversionEvent() const {
    const int current = CurrentConversionValue();
    // The value can fall, for instance when the clock is set back. That is logged, and the lower
    // value is not sent.
    if (current < LastConversionValueSent())
        Log::Error("Current conversion value ({0}) is less than previous ({1})", current, LastConversionValueSent());
    return LastConversionValueSent() < current;
}

int BasicConversionValueProvider::CurrentConversionValue() const {
    const int windows = WindowsSince(persister.FirstSessionStartTime().UtcDateTime(), config.RetentionWindowHours);
    // Without revenue the play time has all six bits, so it can count up to 63 windows instead of
    // 7.
    if (!IsTrackingRevenue())
        return std::min(windows, MaxValueForBits(MaxBits));

    const int highest = MaxValueForBits(BucketBits);
    const int revenue = FindRevenueBucket(config, persister.TotalRevenueInCents()).value_or(0);
    // The cap at 7 matters because `SetBits` gives 0 for a value that is too wide, which would
    // make a long stay look like a new player. With 12-hour windows, 30 hours and revenue bucket 5
    // give 2 * 8 + 5 = 21.
    const int retentionBits = SetBits(0, std::min(windows, highest), 0, BucketBits);
    return SetBits(retentionBits, std::min(revenue, highest), BucketBits, MaxBits);
}

void BasicConversionValueProvider::DidSendConversionEvent(DateTimeOffset, int conversionValue) {
    persister.SetLastConversionValueSent(conversionValue);
    // Passes -1 for untracked revenue, so listeners can tell it from bucket 0; `GetRevenueBucket`
    // alone would give 0 for both.
    SentConversionEvent.Raise(conversionValue, GetRetentionBucket(conversionValue),
                              IsTrackingRevenue() ? GetRevenueBucket(conversionValue) : UntrackedRevenue);
}

int BasicConversionValueProvider::GetRetentionBucket(int value) const {
    return IsTrackingRevenue() ? GetBits(value, 0, BucketBits) : value;
}

int BasicConversionValueProvider::GetRevenueBucket(int value) const {
    return IsTrackingRevenue() ? GetBits(value, BucketBits, MaxBits) : 0;
}
