/*
 * Shows one missing item and leads on to its page, in the compendium given to Populate or in one
 * opened on demand.
 */
#include "game/menus/dialogs/MissingItemWindow.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/menus/UIManager.h"
#include "game/progression/compendium/CompendiumMenu.h"

DESCRIBE(MissingItemWindow)
    .Field("itemView", &MissingItemWindow::itemView, FieldFlags::Required)
    .Method("GoToItem", &MissingItemWindow::GoToItem);

void MissingItemWindow::Populate(BaseItemScript& item, CompendiumMenu* owner) {
    itemView->Populate(&item, 1);
    _item = item;
    _compendium = owner;
}

// Populate must come first, since the item is dereferenced here. Its owner may be null.
void MissingItemWindow::GoToItem() {
    CloseMenu();
    if (!_compendium)
        _compendium = AppInterface::UIManager->ShowCompendiumMenu(true);
    _compendium->RenderItem(*_item);
}
