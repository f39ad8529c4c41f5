#pragma once

#include "game/menus/DefaultMenu.h"

class FlyerAdScript;

/// Lets the player pick what a video will earn.
class AdRewardSelectionPopup : public DefaultMenu {
public:
    void Populate(FlyerAdScript* adFlyer);
};
