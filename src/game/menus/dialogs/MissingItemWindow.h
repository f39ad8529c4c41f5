#pragma once

#include "game/menus/DefaultMenu.h"

class BaseItemScript;
class CompendiumMenu;
class CraftingItemView;

/// Points the player to the compendium's page for an item they lack.
class MissingItemWindow : public DefaultMenu {
public:
    void Populate(BaseItemScript& item, CompendiumMenu* owner);
    void GoToItem();

    Ref<CraftingItemView> itemView;

private:
    Ref<CompendiumMenu> _compendium;
    Ref<BaseItemScript> _item;
};
