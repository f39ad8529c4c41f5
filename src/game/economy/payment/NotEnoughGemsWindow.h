#pragma once

#include "game/menus/DefaultMenu.h"

class Text;

/// Says how many gems the player is short of, and leads to the shop's gem tab.
class NotEnoughGemsWindow : public DefaultMenu {
public:
    void SetupWithRequiredGems(int requiredGems);
    void OnTapGetGems();

    Ref<Text> gemsInfoLabel;
};

/// The game no longer opens it.
class NotEnoughMoneyWindow : public DefaultMenu {};
