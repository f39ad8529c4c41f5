#pragma once

#include "core/maths/Vectors.h"
#include "engine/scene/Component.h"

/// Remembers the food trucks when a level is left, and lines them up in the next one.
class FoodTruckLineup : public Component {
public:
    /// Whether that truck has left a level and not yet arrived. Any copy of it on a board is then out of date.
    static bool IsOnTheRoad(int64_t instanceID);

    Vector2Int foodTruckLineupStart{};
    float lineupMoveDistance = 5;
};
