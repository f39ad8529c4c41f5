/*
 * Declares what the conversion value providers read from and write to storage.
 */
#pragma once

#include "core/time/DateTimeOffset.h"

/// What every conversion value provider needs remembered.
class IRevenueConversionValueProviderPersistence {
public:
    virtual ~IRevenueConversionValueProviderPersistence() = default;

    virtual int TotalRevenueInCents() const = 0;
    // Must be below 0 until a value has been sent, or a first value of 0 would not count as a
    // rise.
    virtual int LastConversionValueSent() const = 0;
    virtual void SetLastConversionValueSent(int value) = 0;
};

class IBasicConversionValueProviderPersistence : public IRevenueConversionValueProviderPersistence {
public:
    virtual DateTimeOffset FirstSessionStartTime() const = 0;
};

class IPrototypeConversionValueProviderPersistence : public IRevenueConversionValueProviderPersistence {
public:
    // Subtracted as it stands from the clock's UTC time, so it must be in UTC.
    virtual DateTime FirstSessionStartTime() const = 0;
};
