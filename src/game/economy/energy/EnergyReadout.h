#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class Text;

/// The HUD's energy meter, with its countdown and its out-of-energy popup.
class EnergyReadout : public Component {
public:
    /// Also leads to an energy item in the shop, if the player can pay for one.
    void ShowOutOfEnergy();

    /// Shows the energy as "12 / 50".
    Ref<Text> energyTextReadout;
    /// Shows the countdown to the next energy.
    Ref<Text> energyTimerReadout;
    /// Holds the countdown; shown only while the energy is below the maximum.
    Ref<SceneObject> energyTimerGo;
    /// Shown when the player runs out of energy.
    Ref<SceneObject> outOfEnergyPopup;
    /// Items that restore energy, the preferred one first.
    std::vector<Ref<BaseItemScript>> energyPrefabs;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Refresh();
};
