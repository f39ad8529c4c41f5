#pragma once

#include "engine/scene/Component.h"
#include "game/progression/stats/StatRef.h"

/// Shows the one model whose index is nearest to a stat's value.
class SetModelFromStat : public Component {
public:
    /// Shows the model for the stat's present value; done by itself whenever the stat changes.
    void UpdateModel();

    /// The stat whose value, rounded, picks the model.
    StatRef stat;
    /// The models, from value 0 up; a value past either end shows the nearest.
    std::vector<Ref<SceneObject>> models;

protected:
    void OnStart() override;
};
