#pragma once

#include "game/progression/stats/PersistedOnFirstUse.h"
#include "game/progression/stats/Stat.h"

/// A stat that is set by code and saved under its asset's name.
class MutableValueStat : public Stat, public PersistedOnFirstUse {
public:
    float Value() const override { return MutableValue(); }
    /// The value, as saved.
    float MutableValue() const;
    void SetMutableValue(float value);
    /// The value, rounded.
    int MutableIntValue() const { return IntValue(); }
    void SetMutableIntValue(int value) { SetMutableValue(static_cast<float>(value)); }

    ::Value State() const override;
    std::string ID() const override { return Name(); }
    using PersistedOnFirstUse::LoadState;
    void LoadState(const ::Value& loadedState) override;
    void LoadDefaultState() override;

    /// The value before anything has been saved.
    float defaultValue = 0;

private:
    float _value = 0;
};
