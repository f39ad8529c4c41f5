/*
 * Gives conditions short, null-tolerant lookups of items, their kinds and how many the player has.
 */
#include "game/progression/conditions/ConditionQueries.h"

#include "game/foundation/AppInterface.h"
#include "game/kitchen/pantry/StoredItemManager.h"

namespace ConditionQueries {

WorldManager& Board() {
    return *GameLevel::Current()->World();
}

int CountOnBoard(const BaseItemScript& item) {
    return Board().GetCountOfItem(item.uniqueId, true);
}

int CountInPantry(int itemId) {
    return AppInterface::StoredItemManager->GetCountOfItem(itemId);
}

BaseItemScript* ItemOf(const ItemComponent* component) {
    return component ? component->BaseItem().Get() : nullptr;
}

bool Satisfies(const BaseItemScript* item, const BaseItemScript* wanted) {
    // Kinds are compared by id, so a configured item matches its separate copies on the board. A
    // null item passes only when nothing is wanted.
    return !wanted || (item && item->uniqueId == wanted->uniqueId);
}

Sprite* IconOf(const BaseItemScript* item) {
    return item ? item->Icon() : nullptr;
}

std::string TagOf(const BaseItemScript* item) {
    return item ? item->SpriteTag() : std::string();
}

} // namespace ConditionQueries
