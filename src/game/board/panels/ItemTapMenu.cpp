/*
 * Stores the tapped item for a menu, with OpenWithItem and the reflected property sharing one
 * setter.
 */
#include "game/board/panels/ItemTapMenu.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"

DESCRIBE(ItemTapMenu).Property("Item", &ItemTapMenu::Item, &ItemTapMenu::SetItem);

void ItemTapMenu::OpenWithItem(BaseItemScript& item) {
    SetItem(&item);
}

void ItemTapMenu::SetItem(BaseItemScript* item) {
    _item = item;
}
