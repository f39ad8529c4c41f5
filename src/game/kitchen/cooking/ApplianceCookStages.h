#pragma once

#include "engine/scene/Component.h"

class ApplianceScript;

/// Shows one of several models as the cooking goes on, and the last one when the dish is ready.
class ApplianceCookStages : public Component {
public:
    /// Models shown one at a time as the cook time passes, the last when the dish is ready; none while idle.
    std::vector<Ref<SceneObject>> cookStageObjects;

protected:
    void OnCreated() override;

private:
    static constexpr int NoStage = -1;

    void OnUpdate() override;
    int CurrentStage() const;

    Ref<ApplianceScript> _appliance;
    int _activeStage = NoStage;
};
