#pragma once

#include "engine/scene/Component.h"
#include "game/board/items/BaseItemTappableUI.h"

class BaseItemScript;

/// Drifts across the sky for a while, and drops what it carries when it is tapped.
class FlyerScript : public Component, public BaseItemTappableUI {
public:
    void DidTapItemUi() override;

    /// Seconds before it vanishes, if nobody taps it.
    float lifetime = 60;
    /// Its drift along x, in units a second.
    float flySpeedX = 0.2f;
    /// Its drift along z, in units a second.
    float flySpeedZ = 0.2f;
    /// The item that it drops, beside where it is tapped.
    Ref<BaseItemScript> spawnedItem;
    /// How many it still carries.
    int numToSpawn = 0;

private:
    void OnUpdate() override;

    float _lifetimeCounter = 0;
};
