/*
 * Registers the conversion value settings for reflection and checks that they can be encoded. Each
 * concrete config has its own `Validate`, which the constructor of the matching provider calls, so
 * a faulty config stops the provider from being built. The checks run from the config's own
 * numbers to the shared `RevenueBucket::ValidateBuckets`, and the first that fails throws.
 */
#include "game/economy/attribution/ConversionValueConfigs.h"

#include "core/Exception.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"

namespace {

void RequireAtMostMaxBuckets(int count) {
    if (count > ConversionValueConfig::MaxBuckets)
        throw ArgumentException(
            Format("Configured to use {0} buckets which exceeds max of {1}", count, ConversionValueConfig::MaxBuckets));
}

} // namespace

DESCRIBE(ConversionValueConfig)
    .InNamespace("SKAdNetwork")
    .Field("RevenueBuckets", &ConversionValueConfig::RevenueBuckets);

DESCRIBE(BasicConversionValueConfig)
    .InNamespace("SKAdNetwork")
    .Field("RetentionWindowHours", &BasicConversionValueConfig::RetentionWindowHours)
    .Field("IsTrackingRevenue", &BasicConversionValueConfig::IsTrackingRevenue);

DESCRIBE(PrototypeConversionValueConfig)
    .InNamespace("SKAdNetwork")
    .Field("TotalHoursToTrack", &PrototypeConversionValueConfig::TotalHoursToTrack)
    .Field("RetentionWindowHours", &PrototypeConversionValueConfig::RetentionWindowHours)
    .Field("RevenueWindowHours", &PrototypeConversionValueConfig::RevenueWindowHours);

DESCRIBE(RevenueConversionValueConfig).InNamespace("SKAdNetwork");

void BasicConversionValueConfig::Validate(int maxRevenueBucket) const {
    if (RetentionWindowHours <= 0)
        throw ArgumentException(
            Format("Conversion retention window set to {0}, must be greater than 0", RetentionWindowHours));
    // The parameter is the highest bucket index, not a count. The basic provider passes 7, so up
    // to 8 buckets are accepted.
    if (RevenueBucketCount() > maxRevenueBucket + 1)
        throw ArgumentException(
            Format("Gave {0} revenue buckets, max is {1}", RevenueBucketCount(), maxRevenueBucket + 1));
    RevenueBucket::ValidateBuckets(RevenueBuckets);
}

void PrototypeConversionValueConfig::Validate() const {
    if (TotalHoursToTrack <= 0 || RetentionWindowHours <= 0 || RevenueWindowHours <= 0)
        throw ArgumentException("Configured window hours must be greater than 0");
    // Must come after the check of the hours, because `TotalBuckets` divides by both windows.
    RequireAtMostMaxBuckets(TotalBuckets());
    RevenueBucket::ValidateBuckets(RevenueBuckets);
}

int PrototypeConversionValueConfig::RetentionBucketCount() const {
    // Rounds up so that a last, partial window still gets a bucket: 5 hours in windows of 2 give
    // 3.
    return Maths::CeilToInt(TotalHoursToTrack / RetentionWindowHours);
}

int PrototypeConversionValueConfig::TotalBuckets() const {
    // The defaults give 24 + 4 * 1 = 28, so values run from 0 to 27. Ten revenue buckets would
    // give 24 + 4 * 10 = 64, exactly the maximum.
    return RetentionBucketCount() + Maths::CeilToInt(TotalHoursToTrack / RevenueWindowHours) * RevenueBucketCount();
}

void RevenueConversionValueConfig::Validate() const {
    RequireAtMostMaxBuckets(RevenueBucketCount());
    RevenueBucket::ValidateBuckets(RevenueBuckets);
}
