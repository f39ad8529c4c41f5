#pragma once

#include "engine/scene/Component.h"
#include "game/progression/stats/StatRef.h"

/// Shows the one model whose index is nearest to a stat's value.
class SetModelFromStat : public Component {
public:
    void UpdateModel();

    StatRef stat;
    std::vector<Ref<SceneObject>> models;

protected:
    void OnStart() override;
};
