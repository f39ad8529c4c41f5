#pragma once

#include "engine/content/Asset.h"
#include "game/economy/attribution/RevenueBucket.h"

/// What the settings of every conversion value provider have. Their `Validate` throws `ArgumentException`.
class ConversionValueConfig : public Asset {
public:
    static constexpr int MaxBuckets = 64;

    int RevenueBucketCount() const { return static_cast<int>(RevenueBuckets.size()); }

    std::vector<RevenueBucket> RevenueBuckets{RevenueBucket::Everything()};
};

class BasicConversionValueConfig : public ConversionValueConfig {
public:
    void Validate(int maxRevenueBucket) const;

    float RetentionWindowHours = 12;
    bool IsTrackingRevenue = false;
};

class PrototypeConversionValueConfig : public ConversionValueConfig {
public:
    void Validate() const;
    int RetentionBucketCount() const;
    int TotalBuckets() const;

    float TotalHoursToTrack = 48;
    float RetentionWindowHours = 2;
    float RevenueWindowHours = 12;
};

class RevenueConversionValueConfig : public ConversionValueConfig {
public:
    void Validate() const;
};
