#pragma once

#include "core/object/Event.h"
#include "game/economy/attribution/ConversionValueConfigs.h"
#include "game/economy/attribution/ConversionValuePersistence.h"

/// Works out the six-bit number that tells an ad network how valuable the player has become.
/// Each provider copies its configuration, throws if that is faulty, and must not outlive its persister.
class IConversionValueProvider {
public:
    static constexpr int MaxConversionValue = 63;

    virtual ~IConversionValueProvider() = default;

    /// Only a value above the last one sent is worth sending.
    virtual bool ShouldSendConversionEvent() const = 0;
    virtual int CurrentConversionValue() const = 0;
    virtual void DidSendConversionEvent(DateTimeOffset sentTime, int conversionValue) = 0;
};

/// The value is the player's revenue bucket.
class RevenueConversionValueProvider : public IConversionValueProvider {
public:
    using Persistence = IRevenueConversionValueProviderPersistence;

    RevenueConversionValueProvider(const RevenueConversionValueConfig& config, Persistence& persister);
    explicit RevenueConversionValueProvider(Persistence& persister);

    bool ShouldSendConversionEvent() const override;
    int CurrentConversionValue() const override;
    void DidSendConversionEvent(DateTimeOffset sentTime, int conversionValue) override;

    const RevenueConversionValueConfig config;
    Persistence& persister;
    Event<int> SentConversionEvent;
};

/// Low values say how long a player who has spent nothing has stayed; higher ones, when and how much a player has
/// spent.
class PrototypeConversionValueProvider : public IConversionValueProvider {
public:
    using Persistence = IPrototypeConversionValueProviderPersistence;

    PrototypeConversionValueProvider(const PrototypeConversionValueConfig& config, Persistence& persister);
    explicit PrototypeConversionValueProvider(Persistence& persister);

    bool ShouldSendConversionEvent() const override;
    int CurrentConversionValue() const override;
    void DidSendConversionEvent(DateTimeOffset sentTime, int conversionValue) override;

    const PrototypeConversionValueConfig config;
    Persistence& persister;
    Event<int> SentConversionEvent;
};

/// The value is a retention bucket; if revenue is tracked, in the three high bits, above a revenue bucket.
class BasicConversionValueProvider : public IConversionValueProvider {
public:
    using Persistence = IBasicConversionValueProviderPersistence;

    static constexpr int MaxBits = 6;

    BasicConversionValueProvider(const BasicConversionValueConfig& config, Persistence& persister);
    explicit BasicConversionValueProvider(Persistence& persister);

    // Position 0 is the most significant of the six bits. A faulty range or value is logged and gives 0.
    static bool IsRangeValid(int start, int exclusiveEnd);
    static int SetBits(int currentValue, int value, int start, int exclusiveEnd);
    static int GetBits(int currentValue, int start, int exclusiveEnd);
    static int MaxValueForBits(int numBits) { return (1 << numBits) - 1; }
    static int CreateOffMask(int numBits) { return numBits <= 0 ? 0 : MaxValueForBits(numBits); }

    bool ShouldSendConversionEvent() const override;
    int CurrentConversionValue() const override;
    void DidSendConversionEvent(DateTimeOffset sentTime, int conversionValue) override;

    bool IsTrackingRevenue() const { return config.IsTrackingRevenue; }
    int LastConversionValueSent() const { return persister.LastConversionValueSent(); }
    int GetRetentionBucket(int value) const;
    int GetRevenueBucket(int value) const;
    int CurrentRetentionBucket() const { return GetRetentionBucket(CurrentConversionValue()); }
    int CurrentRevenueBucket() const { return GetRevenueBucket(CurrentConversionValue()); }

    const BasicConversionValueConfig config;
    Persistence& persister;
    /// The value, its retention bucket, and its revenue bucket or -1 if revenue is not tracked.
    Event<int, int, int> SentConversionEvent;
};
