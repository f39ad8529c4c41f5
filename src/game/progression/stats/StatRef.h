#pragma once

#include "game/progression/stats/Stat.h"

/// A field that is either a constant or a stat: `{ "constValue": 2 }`, `{ "isStat": true, "statValue": "Stats/STAT_X"
/// }`.
class StatRef : public IStat {
public:
    static StatRef WithConst(float value);
    static StatRef Zero() { return WithConst(0); }
    static StatRef One() { return WithConst(1); }

    /// The stat's value with `isStat` and a stat, and the constant otherwise.
    float Value() const override { return isStat && statValue ? statValue->Value() : constValue; }

    /// Does nothing without a stat.
    template <class Owner, class Callback>
    void SubscribeToValueChanged(Owner* owner, Callback callback) const {
        if (statValue)
            statValue->ValueChanged.Subscribe(owner, std::move(callback));
    }
    void UnsubscribeFromValueChanged(const Object* owner) const;

    /// It reads `statValue` rather than `constValue`.
    bool isStat = false;
    /// The constant.
    float constValue = 0;
    /// The stat.
    Stat* statValue = nullptr;
};
