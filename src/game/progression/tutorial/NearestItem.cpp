/*
 * Finds the closest acceptable item in a single pass over the list.
 */
#include "game/progression/tutorial/NearestItem.h"

#include "core/maths/Maths.h"

BaseItemScript* NearestItem(const std::vector<BaseItemScript*>& items, Vector3 point,
                            FunctionRef<bool(const BaseItemScript&)> qualifies) {
    BaseItemScript* nearest = nullptr;
    float shortest = Maths::Infinity;
    for (BaseItemScript* item : items) {
        const float distance = glm::distance(point, item->GetPosition());
        // Distance is tested first, so the predicate runs only for items that would beat the
        // current best.
        if (distance < shortest && qualifies(*item)) {
            nearest = item;
            shortest = distance;
        }
    }
    return nearest;
}
