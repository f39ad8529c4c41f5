#pragma once

#include "game/menus/DefaultMenu.h"

/// The travel map.
class ExpeditionMenu : public DefaultMenu {
public:
    void ShowPointerToLevel(int unlockID);
};
