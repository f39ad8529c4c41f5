#pragma once

#include <string>
#include <vector>

/// One end of a range of spending.
struct RevenueLimit {
    /// In cents.
    int Value = 0;
    /// The range is open on this side.
    bool IsIgnored = false;
    /// The range takes in `Value` itself.
    bool IsInclusive = false;
};

/// A range of lifetime spending.
struct RevenueBucket {
    /// From zero upward.
    static RevenueBucket Everything() { return {{0, false, true}, {0, true, false}}; }

    bool InRange(int revenue) const;
    /// `reason` says what would be wrong, whether or not it is.
    bool IsValid(std::string& reason) const;

    /// Whether `second` may follow `first`. A gap between them is allowed.
    static bool BucketCanComeAfter(const RevenueBucket& first, const RevenueBucket& second, std::string& reason);
    /// Throws `ArgumentException` for the first fault.
    static void ValidateBuckets(const std::vector<RevenueBucket>& buckets);

    /// The lower end.
    RevenueLimit Min;
    /// The upper end.
    RevenueLimit Max;
};
