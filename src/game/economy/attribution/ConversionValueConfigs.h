#pragma once

#include "engine/content/Asset.h"
#include "game/economy/attribution/RevenueBucket.h"

/// What the settings of every conversion value provider have. Their `Validate` throws `ArgumentException`.
class ConversionValueConfig : public Asset {
public:
    static constexpr int MaxBuckets = 64;

    int RevenueBucketCount() const { return static_cast<int>(RevenueBuckets.size()); }

    /// The ranges of spending, in rising order, at most 64; by default one that takes in everything.
    std::vector<RevenueBucket> RevenueBuckets{RevenueBucket::Everything()};
};

/// A value made of the hours played, in steps, and optionally the range of spending.
class BasicConversionValueConfig : public ConversionValueConfig {
public:
    void Validate(int maxRevenueBucket) const;

    /// Hours in each step of play time that the value counts; above 0.
    float RetentionWindowHours = 12;
    /// The value also holds the range of the player's spending.
    bool IsTrackingRevenue = false;
};

/// A value that counts hours played until the first spending, and then hours and the range of spending together.
class PrototypeConversionValueConfig : public ConversionValueConfig {
public:
    void Validate() const;
    int RetentionBucketCount() const;
    int TotalBuckets() const;

    /// Hours from the first session during which the value may change; above 0.
    float TotalHoursToTrack = 48;
    /// Hours in each step of play time counted before any spending; above 0.
    float RetentionWindowHours = 2;
    /// Hours in each step of play time counted after spending; above 0.
    float RevenueWindowHours = 12;
};

/// A value made of the range of lifetime spending alone.
class RevenueConversionValueConfig : public ConversionValueConfig {
public:
    void Validate() const;
};
