#pragma once

#include "engine/scene/Component.h"

class ProgressPanelScript;
class Text;

/// The HUD's experience bar. It opens the level-up window when it sees a new level.
class PlayerExpReadout : public Component {
public:
    /// The bar: the experience gathered out of what the next level costs.
    Ref<ProgressPanelScript> progressPanel;
    /// Shows the player's level.
    Ref<Text> playerLevelLabel;

private:
    static constexpr int NothingShown = -1;

    void OnStart() override;
    void OnUpdate() override;
    void Refresh();

    int _lastLevel = NothingShown;
};
