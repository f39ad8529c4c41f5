#pragma once

#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemComponent.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"

/// What many conditions ask about items, the board and the pantry.
namespace ConditionQueries {

/// Of the current level.
WorldManager& Board();
/// The copies on cells that take taps.
int CountOnBoard(const BaseItemScript& item);
int CountInPantry(int itemId);

/// The item that a component is on; null for none.
BaseItemScript* ItemOf(const ItemComponent* component);
/// Whether the two are of one kind. With no `wanted` item, any will do.
bool Satisfies(const BaseItemScript* item, const BaseItemScript* wanted);
// Nothing for no item.
Sprite* IconOf(const BaseItemScript* item);
std::string TagOf(const BaseItemScript* item);

/// The oldest board item with a component `T` that `accepts` takes, or null.
template <class T, class Predicate>
BaseItemScript* FirstOnBoard(Predicate accepts) {
    for (BaseItemScript* item : Board().GetAllItems()) {
        if (const T* component = item->GetComponent<T>(); component && accepts(*component))
            return item;
    }
    return nullptr;
}

template <class T>
BaseItemScript* FirstOnBoard() {
    return FirstOnBoard<T>([](const T&) { return true; });
}

} // namespace ConditionQueries
