/*
 * Builds constant references and ends subscriptions to a referenced stat.
 */
#include "game/progression/stats/StatRef.h"

#include "core/reflection/Describe.h"

DESCRIBE(StatRef)
    .Field("isStat", &StatRef::isStat)
    .Field("constValue", &StatRef::constValue)
    .Field("statValue", &StatRef::statValue)
    .Property("Value", &StatRef::Value)
    .Property("IntValue", &StatRef::IntValue);

StatRef StatRef::WithConst(float value) {
    StatRef constant;
    constant.constValue = value;
    return constant;
}

// Tests the pointer and not isStat, just as subscribing does, so the two stay paired.
void StatRef::UnsubscribeFromValueChanged(const Object* owner) const {
    if (statValue)
        statValue->ValueChanged.Unsubscribe(owner);
}
