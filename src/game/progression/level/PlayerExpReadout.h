#pragma once

#include "engine/scene/Component.h"

class ProgressPanelScript;
class Text;

/// The HUD's experience bar. It opens the level-up window when it sees a new level.
class PlayerExpReadout : public Component {
public:
    Ref<ProgressPanelScript> progressPanel;
    Ref<Text> playerLevelLabel;

private:
    static constexpr int NothingShown = -1;

    void OnStart() override;
    void OnUpdate() override;
    void Refresh();

    int _lastLevel = NothingShown;
};
