#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
struct ItemData;

/// Remembers the food trucks when a level is left, and lines them up in the next one. It sits beside the level.
class FoodTruckLineup : public Component {
public:
    /// Whether that truck has left a level and not yet arrived. Any copy of it on a board is then out of date.
    static bool IsOnTheRoad(int64_t instanceID);
    /// A truck removed for good leaves no copy in the levels that it stood in before, where it would come back.
    static void Scrap(const BaseItemScript& truck);

    Vector2Int foodTruckLineupStart{};
    /// How far behind its place a truck starts to drive in.
    float lineupMoveDistance = 5;

protected:
    void OnCreated() override;

private:
    void RememberTrucks() const;
    void LineUpTrucks() const;
    bool LineUp(const std::shared_ptr<ItemData>& record) const;
};
