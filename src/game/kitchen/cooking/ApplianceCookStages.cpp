/*
 * Turns an appliance's cooking progress into an index, and switches on the one model at that index
 * when it changes. A ready dish is tested before the idle case because a ready appliance still
 * counts as cooking.
 */
#include "game/kitchen/cooking/ApplianceCookStages.h"

#include "core/containers/Ranges.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "game/kitchen/cooking/ApplianceScript.h"

DESCRIBE(ApplianceCookStages).Field("cookStageObjects", &ApplianceCookStages::cookStageObjects);

void ApplianceCookStages::OnCreated() {
    _appliance = RequireComponent<ApplianceScript>();
}

void ApplianceCookStages::OnUpdate() {
    const int stage = CurrentStage();
    if (std::exchange(_activeStage, stage) == stage)
        return;
    for (int i = 0; i < CountOf(cookStageObjects); ++i)
        cookStageObjects[i]->SetActive(i == stage);
}

int ApplianceCookStages::CurrentStage() const {
    const int lastStage = CountOf(cookStageObjects) - 1;
    if (_appliance->IsCookingReady())
        return lastStage;
    if (!_appliance->IsCooking())
        return NoStage;
    const TimeSpan duration = _appliance->TotalTime();
    const TimeSpan elapsed = duration - _appliance->TimeRemaining();
    // With four models, lastStage is 3, so halfway gives 1.5 and shows model 1.
    return Maths::TruncateToInt(elapsed.TotalSeconds() / duration.TotalSeconds() * lastStage);
}
