#pragma once

#include "game/board/items/ItemComponent.h"

/// The item at which workers rest.
class HomeBaseScript : public ItemComponent {
public:
    int maxWorkers = 5;
    float timeToRest = 60;
};
