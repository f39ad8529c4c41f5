#pragma once

#include "game/menus/DefaultMenu.h"

class CraftingItemView;

/// The items that travel home with the player.
class BoatStorageMenu : public DefaultMenu {
public:
    /// Closes the window; the items travel home all the same.
    void TakeAllButtonWasPressed() { CloseMenu(); }
    /// Closes the window.
    void Done() { CloseMenu(); }

    /// The slot made for each kind of item that will travel home, with its count.
    Ref<CraftingItemView> itemViewPrefab;
    /// The slots are made under this.
    Ref<SceneObject> itemGrid;
    /// Shown in their place when nothing on the island can come along, so that the list does not look broken. Keep it
    /// outside `itemGrid`, whose children are cleared each time the window opens.
    Ref<SceneObject> emptyObject;

protected:
    void OnCreated() override;
};
