#pragma once

#include "game/menus/DefaultMenu.h"

class BaseItemScript;
class CompendiumMenu;
class CraftingItemView;

/// Points the player to the compendium's page for an item they lack.
class MissingItemWindow : public DefaultMenu {
public:
    void Populate(BaseItemScript& item, CompendiumMenu* owner);
    /// Closes the window and shows the missing item's page in the compendium.
    void GoToItem();

    /// Shows the missing item.
    Ref<CraftingItemView> itemView;

private:
    Ref<CompendiumMenu> _compendium;
    Ref<BaseItemScript> _item;
};
