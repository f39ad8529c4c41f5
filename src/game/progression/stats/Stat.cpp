/*
 * Holds the shared parts of stats: rounding a value to a whole number and trimming an asset's name
 * for display.
 */
#include "game/progression/stats/Stat.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"

DESCRIBE(Stat)
    .Property("Value", &Stat::Value)
    .Property("IntValue", &Stat::IntValue)
    .Property("NameWithoutPrefix", &Stat::NameWithoutPrefix);

DESCRIBE(ConstantValueStat).Field("constantValue", &ConstantValueStat::constantValue);

int IStat::IntValue() const {
    return Maths::RoundToInt(Value());
}

std::string Stat::NameWithoutPrefix() const {
    // "STAT_Speed" gives "Speed"; a name without the prefix comes back whole.
    return Name().starts_with(Prefix) ? Name().substr(Prefix.size()) : Name();
}
