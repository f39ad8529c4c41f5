#pragma once

#include "game/board/panels/ItemTapMenu.h"

class CraftingItemView;
class ItemStorageCategory;
class StoredItemDeletePopup;

/// Lists what is stored, a tab for each category, and lets the player throw things away.
class PantryWindow : public ItemTapMenu {
public:
    void SetMenuToBeVisible(bool shouldBeVisible) override;
    void CloseMenu() override;
    /// Plays the tap of a tab; the tab view itself switches the page.
    void OnClickTabButton();

    /// The slot made for each stored kind of item, with its count.
    Ref<CraftingItemView> itemViewPrefab;
    /// Opened over a slot that is pressed, for an item that may be thrown away.
    Ref<StoredItemDeletePopup> deletePopup;
    /// The shelves shown, one tab each, in the order of `categoryParents`.
    std::vector<ItemStorageCategory*> categories;
    /// Each takes the slots of the category at the same index.
    std::vector<Ref<SceneObject>> categoryParents;

private:
    void StopListening();
    void Rebuild();
    SceneObject* ParentFor(const ItemStorageCategory* category) const;
    void OnItemClicked(BaseItemScript& item, CraftingItemView& slot);

    Ref<StoredItemDeletePopup> _currentPopup;
    Ref<BaseItemScript> _currentDeleteItem;
};
