/*
 * Fills the pantry's shelves with a slot for each stored item and opens a delete popup on the slot
 * that is pressed. While visible, the window listens to StoredItemManager and rebuilds all its
 * slots whenever items are added or removed. A confirmed deletion therefore reaches the display
 * through that event, not through the popup.
 */
#include "game/kitchen/pantry/PantryWindow.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Lifetime.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/kitchen/pantry/ItemStorageCategory.h"
#include "game/kitchen/pantry/StoredItemDeletePopup.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(PantryWindow)
    .Field("itemViewPrefab", &PantryWindow::itemViewPrefab, FieldFlags::Required)
    .Field("deletePopup", &PantryWindow::deletePopup, FieldFlags::Required)
    .Field("categories", &PantryWindow::categories)
    .Field("categoryParents", &PantryWindow::categoryParents)
    .Method("OnClickTabButton", &PantryWindow::OnClickTabButton);

void PantryWindow::SetMenuToBeVisible(bool shouldBeVisible) {
    ItemTapMenu::SetMenuToBeVisible(shouldBeVisible);
    // Unsubscribing first keeps a repeated show from subscribing twice, and covers hiding too.
    StopListening();
    if (!shouldBeVisible)
        return;
    Rebuild();
    AppInterface::StoredItemManager->ItemAdded.Subscribe(this, &PantryWindow::Rebuild);
    AppInterface::StoredItemManager->ItemRemoved.Subscribe(this, &PantryWindow::Rebuild);
}

void PantryWindow::CloseMenu() {
    SoundManager::Play(&SoundManager::MenuTap);
    StopListening();
    ItemTapMenu::CloseMenu();
}

void PantryWindow::OnClickTabButton() {
    SoundManager::Play(&SoundManager::MenuTapSmall);
}

void PantryWindow::StopListening() {
    AppInterface::StoredItemManager->ItemAdded.Unsubscribe(this);
    AppInterface::StoredItemManager->ItemRemoved.Unsubscribe(this);
}

void PantryWindow::Rebuild() {
    // Slots are remade from nothing, and an open popup goes with them, since it hangs under its
    // slot.
    for (const Ref<SceneObject>& parent : categoryParents) {
        if (parent)
            TransformUtil::DestroyChildren(*parent);
    }
    for (const auto& [id, count] : AppInterface::StoredItemManager->StoredItemCounts()) {
        BaseItemScript* item = ItemFactory::GetPrefabBaseItem(id);
        SceneObject* parent = item ? ParentFor(item->storageCategory) : nullptr;
        if (!parent)
            continue;
        CraftingItemView* slot = Instantiate(itemViewPrefab, parent);
        slot->Populate(item, count, {.showQtyOne = true});
        slot->Clicked.Subscribe(this, [this, item, slot] { OnItemClicked(*item, *slot); });
    }
}

SceneObject* PantryWindow::ParentFor(const ItemStorageCategory* category) const {
    const int index = IndexOf(categories, category);
    // Null if the category has no shelf here or the parent list is too short, and Rebuild then
    // leaves the item out. With three categories and two parents, items of the third get no slot.
    return index >= 0 && index < CountOf(categoryParents) ? categoryParents[index].Get() : nullptr;
}

void PantryWindow::OnItemClicked(BaseItemScript& item, CraftingItemView& slot) {
    // Pressing the same item again keeps its popup, along with the number chosen in it.
    if (_currentPopup && _currentDeleteItem == &item)
        return;
    if (_currentPopup)
        Destroy(_currentPopup->Owner());
    // Checked after the old popup is closed, so pressing an item that can't be deleted still
    // dismisses another item's popup.
    if (!item.isSafeToDelete)
        return;
    _currentPopup = Instantiate(deletePopup, slot.Owner());
    _currentDeleteItem = item;
    _currentPopup->Populate(item);
}
