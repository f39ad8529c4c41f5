#pragma once

#include "engine/scene/Component.h"

struct ItemData;

/// Remembers the food trucks when a level is left, and lines them up in the next one. It sits beside the level.
class FoodTruckLineup : public Component {
public:
    /// Whether that truck has left a level and not yet arrived. Any copy of it on a board is then out of date.
    static bool IsOnTheRoad(int64_t instanceID);

    /// The cell near which arriving trucks park, on the road.
    Vector2Int foodTruckLineupStart{};
    /// How far behind its place a truck starts to drive in.
    float lineupMoveDistance = 5;

protected:
    void OnCreated() override;

private:
    void RememberTrucks() const;
    void LineUpTrucks() const;
    bool LineUp(const std::shared_ptr<ItemData>& record) const;
    /// The trucks that arrived leave no copies in the levels that they came from. Kept, a copy would come back after
    /// a quit on a level where no truck parks, with whatever it held then: a dish claimed since would pay again.
    void ForgetEarlierCopies(const std::vector<int64_t>& trucks) const;
};
