/*
 * Keeps one of several scene objects active, chosen by a stat, at start and again after each
 * change of value.
 */
#include "game/progression/stats/SetModelFromStat.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"

DESCRIBE(SetModelFromStat)
    .Field("stat", &SetModelFromStat::stat)
    .Field("models", &SetModelFromStat::models)
    .Method("UpdateModel", &SetModelFromStat::UpdateModel);

void SetModelFromStat::OnStart() {
    UpdateModel();
    stat.SubscribeToValueChanged(this, &SetModelFromStat::UpdateModel);
}

void SetModelFromStat::UpdateModel() {
    const int count = static_cast<int>(models.size());
    // With three models, a value of 7 shows index 2; with none, the loop does not run.
    const int shown = Maths::Clamp(stat.IntValue(), 0, count - 1);
    for (int i = 0; i < count; ++i)
        models[i]->SetActive(i == shown);
}
