/*
 * Holds one saved number. A read first makes sure that the stat is registered with the save; a
 * change raises StateChanged and then the value event, while loading raises the value event alone.
 */
#include "game/progression/stats/MutableValueStat.h"

#include "core/reflection/Describe.h"

DESCRIBE(MutableValueStat)
    .Field("defaultValue", &MutableValueStat::defaultValue)
    .Property("MutableValue", &MutableValueStat::MutableValue, &MutableValueStat::SetMutableValue)
    .Property("MutableIntValue", &MutableValueStat::MutableIntValue, &MutableValueStat::SetMutableIntValue);

float MutableValueStat::MutableValue() const {
    EnsureLoaded();
    return _value;
}

void MutableValueStat::SetMutableValue(float value) {
    // Comparing through MutableValue() registers the stat before _value is written, so a later
    // first read can't load an old value over the new one.
    if (value == MutableValue())
        return;
    _value = value;
    StateChanged.Raise(*this);
    InvokeValueChanged();
}

Value MutableValueStat::State() const {
    return ::Value::Of(_value);
}

void MutableValueStat::LoadState(const ::Value& loadedState) {
    const float* saved = loadedState.As<float>();
    // State that holds no float falls back to the default.
    _value = saved ? *saved : defaultValue;
    InvokeValueChanged();
}

void MutableValueStat::LoadDefaultState() {
    _value = defaultValue;
    InvokeValueChanged();
}
