#pragma once

#include "game/menus/DefaultMenu.h"

class Text;

/// Says how many gems the player is short of, and leads to the shop's gem tab.
class NotEnoughGemsWindow : public DefaultMenu {
public:
    void SetupWithRequiredGems(int requiredGems);
    /// Opens the shop at its gems tab and closes this window.
    void OnTapGetGems();

    /// Shows the gems the player has out of those needed, as "3/10".
    Ref<Text> gemsInfoLabel;
};

/// The game no longer opens it.
class NotEnoughMoneyWindow : public DefaultMenu {};
