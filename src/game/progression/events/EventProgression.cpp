/*
 * Describes an event's stages for loading and rejects a list that is empty or out of order.
 */
#include "game/progression/events/EventProgression.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"

#include <algorithm>

DESCRIBE(EventProgression::Stage)
    .Named("TimedEvents.EventProgression+Stage")
    .Field("requiredPoints", &EventProgression::Stage::requiredPoints)
    .Field("normalReward", &EventProgression::Stage::normalReward)
    .Field("vipReward", &EventProgression::Stage::vipReward);

DESCRIBE(EventProgression).InNamespace("TimedEvents").Field("stages", &EventProgression::stages);

void EventProgression::OnLoaded() {
    // Equal neighbours pass: 10, 50, 50 loads, but 50, 10 throws. `TimedEvent::GetTierUnlocked`
    // stops at the first unreached stage, so it relies on this order.
    if (stages.empty() || !std::ranges::is_sorted(stages, {}, &Stage::requiredPoints))
        throw InvalidDataException("An event needs at least one stage, in ascending order of points.");
}
