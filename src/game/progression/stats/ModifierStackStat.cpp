/*
 * Computes a stat by passing its base value through a list of modifiers. From loading to unloading
 * it is subscribed to them, so that a change in one is passed on to this stat's own listeners.
 */
#include "game/progression/stats/ModifierStackStat.h"

#include "core/reflection/Describe.h"
#include "game/progression/stats/StatModifier.h"

DESCRIBE(ModifierStackStat)
    .Field("baseValue", &ModifierStackStat::baseValue)
    .Field("modifiers", &ModifierStackStat::modifiers)
    .Field("displayName", &ModifierStackStat::displayName)
    .Field("isPercent", &ModifierStackStat::isPercent)
    .Property("DisplayName", &ModifierStackStat::DisplayName)
    .Property("IsPercent", &ModifierStackStat::IsPercent);

void ModifierStackStat::OnLoaded() {
    for (StatModifier* modifier : modifiers) {
        if (!modifier)
            continue;
        modifier->SetOwner(this);
        modifier->ValueChanged.Subscribe(this, &ModifierStackStat::InvokeValueChanged);
    }
}

void ModifierStackStat::OnUnloaded() {
    for (StatModifier* modifier : modifiers) {
        if (modifier)
            modifier->ValueChanged.Unsubscribe(this);
    }
}

float ModifierStackStat::ComputedValueNonCached() const {
    float value = baseValue.Value();
    // Each modifier works on the result of the one before, so order matters: adding 5 and then
    // doubling turns 10 into 30, the other way round into 25.
    for (const StatModifier* modifier : modifiers) {
        if (modifier)
            value = modifier->Modify(value);
    }
    return value;
}
