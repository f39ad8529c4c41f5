#pragma once

#include "game/progression/stats/StatRef.h"

class StatModifier;

/// A base value folded through modifiers, in order. It announces changes of their counts only.
class ModifierStackStat : public CachedValueStat {
public:
    float ComputedValueNonCached() const override;
    /// Its name in effect labels.
    const std::string& DisplayName() const { return displayName; }
    /// Effect labels show the operands as percentages.
    bool IsPercent() const { return isPercent; }

    /// The value before the modifiers.
    StatRef baseValue;
    /// An entry may be empty.
    std::vector<StatModifier*> modifiers;
    /// Its name in effect labels.
    std::string displayName;
    /// Effect labels show the operands as percentages.
    bool isPercent = false;

protected:
    void OnLoaded() override;
    void OnUnloaded() override;
};
