#pragma once

#include "core/object/Event.h"
#include "engine/content/Asset.h"

/// A number that play can raise or lower.
class IStat {
public:
    virtual ~IStat() = default;

    virtual float Value() const = 0;
    /// Halves go to the even neighbour.
    int IntValue() const;
};

/// A stat that is shared as an asset.
class Stat : public Asset, public IStat {
public:
    static constexpr std::string_view Prefix = "STAT_";

    /// The asset's name without "STAT_".
    std::string NameWithoutPrefix() const;
    void InvokeValueChanged() { ValueChanged.Raise(); }

    Event<> ValueChanged;
};

/// A stat whose value is fixed in its file.
class ConstantValueStat : public Stat {
public:
    float Value() const override { return constantValue; }

    /// The value, which never changes.
    float constantValue = 0;
};

/// A stat that is worked out from other values at every read.
class CachedValueStat : public Stat {
public:
    float Value() const override { return ComputedValueNonCached(); }
    virtual float ComputedValueNonCached() const = 0;
};
