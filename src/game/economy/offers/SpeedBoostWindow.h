#pragma once

#include "game/economy/purchases/IAPWindow.h"

/// Sells the speed boost.
class SpeedBoostWindow : public IAPWindow {
public:
    void Populate();
};
