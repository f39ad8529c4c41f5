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
    void OnClickTabButton();

    Ref<CraftingItemView> itemViewPrefab;
    Ref<StoredItemDeletePopup> deletePopup;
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
