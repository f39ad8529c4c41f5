/*
 * Decides whether an amount of spending lies in a range, and whether a list of ranges can serve as
 * revenue buckets. `ValidateBuckets` walks the list once, applying `IsValid` to each bucket and
 * `BucketCanComeAfter` to each neighbouring pair. The position of a bucket in the list matters,
 * because the conversion value providers use its index as the player's spending level.
 */
#include "game/economy/attribution/RevenueBucket.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"

DESCRIBE(RevenueLimit)
    .InNamespace("SKAdNetwork")
    .Field("Value", &RevenueLimit::Value)
    .Field("IsIgnored", &RevenueLimit::IsIgnored)
    .Field("IsInclusive", &RevenueLimit::IsInclusive);

DESCRIBE(RevenueBucket).InNamespace("SKAdNetwork").Field("Min", &RevenueBucket::Min).Field("Max", &RevenueBucket::Max);

bool RevenueBucket::InRange(int revenue) const {
    // An ignored end holds for every revenue, and its `Value` and `IsInclusive` are not read.
    const bool minHolds = Min.IsIgnored || (Min.IsInclusive ? revenue >= Min.Value : revenue > Min.Value);
    const bool maxHolds = Max.IsIgnored || (Max.IsInclusive ? revenue <= Max.Value : revenue < Max.Value);
    return minHolds && maxHolds;
}

bool RevenueBucket::IsValid(std::string& reason) const {
    const auto verdict = [&](bool isValid, const char* text) {
        reason = text;
        return isValid;
    };
    if (Min.IsIgnored && Max.IsIgnored)
        return verdict(false, "Both min and max are ignored");
    if (Min.IsIgnored)
        return verdict(Max.Value >= 0, "Max is a negative revenue");
    if (Max.IsIgnored)
        return verdict(Min.Value >= 0, "Min is a negative revenue");
    if (Min.Value < 0 || Max.Value < 0)
        return verdict(false, "Min or max had a negative revenue");
    // Equal ends need both to be inclusive: from 5 to 5 then holds just the amount 5, while with
    // either end exclusive it would hold nothing.
    return verdict(Min.IsInclusive && Max.IsInclusive ? Min.Value <= Max.Value : Min.Value < Max.Value,
                   "Min is greater than max");
}

bool RevenueBucket::BucketCanComeAfter(const RevenueBucket& first, const RevenueBucket& second, std::string& reason) {
    reason.clear();
    if (first.Max.IsIgnored || second.Min.IsIgnored)
        return true;
    // If both ends took in a shared limit of 10, an amount of 10 would lie in both buckets.
    if (first.Max.IsInclusive && second.Min.IsInclusive)
        reason = "Both first max and second min are inclusive";
    else if (second.Min.Value < first.Max.Value)
        reason = "First max is greater than second min";
    return reason.empty();
}

void RevenueBucket::ValidateBuckets(const std::vector<RevenueBucket>& buckets) {
    std::string reason;
    for (size_t i = 0; i < buckets.size(); ++i) {
        const RevenueBucket& bucket = buckets[i];
        const bool isLast = i + 1 == buckets.size();
        // A player who has spent nothing has revenue 0, which must fall into bucket 0.
        if (i == 0 && (bucket.Min.IsIgnored || bucket.Min.Value != 0 || !bucket.Min.IsInclusive))
            throw ArgumentException("First revenue bucket must have inclusive min of 0");
        // However much a player spends, the last bucket must take it in. A single bucket is both
        // first and last, so it must meet both rules, as `Everything` does.
        if (isLast && !bucket.Max.IsIgnored)
            throw ArgumentException("Last revenue bucket must have an ignored max");
        if (!bucket.IsValid(reason))
            throw ArgumentException(Format("Revenue bucket at index {0} is invalid: {1}", i, reason));
        if (!isLast && !BucketCanComeAfter(bucket, buckets[i + 1], reason))
            throw ArgumentException(Format("Invalid revenue buckets {0}-{1}: {2}", i, i + 1, reason));
    }
}
