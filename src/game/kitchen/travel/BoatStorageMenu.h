#pragma once

#include "game/menus/DefaultMenu.h"

class CraftingItemView;

/// The items that travel home with the player.
class BoatStorageMenu : public DefaultMenu {
public:
    void TakeAllButtonWasPressed() { CloseMenu(); }
    void Done() { CloseMenu(); }

    Ref<CraftingItemView> itemViewPrefab;
    Ref<SceneObject> itemGrid;

protected:
    void OnCreated() override;
};
