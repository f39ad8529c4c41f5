/*
 * Keeps a saved list of item records that had no place on the board and tries again to place them
 * on request. AddItem and AddItemWithDoober grow the list, PlaceItems shrinks it through
 * ItemTransportManager::SpawnItemList, and OnUpdate polls the count to refresh the label, so the
 * others never touch the display.
 */
#include "game/board/level/ItemOverflowBubble.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "engine/render/WorldText.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/ItemTransportManager.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"

DESCRIBE_SAVED(ItemOverflowBubbleState).Field("storedItems", &ItemOverflowBubbleState::storedItems);

DESCRIBE(ItemOverflowBubble)
    .Field("amountDisplay", &ItemOverflowBubble::amountDisplay, FieldFlags::Required)
    .Field("displayObject", &ItemOverflowBubble::displayObject, FieldFlags::Required)
    .Property("Count", &ItemOverflowBubble::Count)
    .Method("PlaceItems", &ItemOverflowBubble::PlaceItems);

int ItemOverflowBubble::Count() const {
    return CountOf(InternalState().storedItems);
}

void ItemOverflowBubble::AddItem(std::shared_ptr<ItemData> record) {
    InternalState().storedItems.push_back(std::move(record));
    NotifyStateChanged();
}

void ItemOverflowBubble::AddItemWithDoober(std::shared_ptr<ItemData> record, Vector3 startPoint, float delay,
                                           bool fromUI) {
    // Looked up first, because the move on the next line empties `record`.
    const BaseItemScript* item = ItemFactory::GetPrefabBaseItem(record->prefabID);
    AddItem(std::move(record));
    if (item)
        AppInterface::UIManager->SpawnDoober(startPoint, &Owner(), delay, ItemTransportManager::IconScale, {},
                                             item->Icon(), fromUI, false, 0);
}

void ItemOverflowBubble::PlaceItems() {
    // SpawnItemList cuts the list it is given down to what found no room, so it gets a copy. With
    // 5 held and 2 placed, 3 come back and replace the stored list; if all 5 come back, the state
    // stays untouched.
    ItemDataList remaining = InternalState().storedItems;
    ItemTransportManager::SpawnItemList(remaining, &Owner(), 0, true);
    if (CountOf(remaining) == Count()) {
        AppInterface::UIManager->SpawnScrollingLabelInWorld("No more room!", Owner().Position());
        return;
    }

    InternalState().storedItems = std::move(remaining);
    NotifyStateChanged();
}

void ItemOverflowBubble::OnUpdate() {
    const int count = Count();
    // _shownCount starts at -1, which no count equals, so the first update writes the label even
    // for an empty bubble.
    if (std::exchange(_shownCount, count) == count)
        return;
    amountDisplay->text = std::to_string(count);
    displayObject->SetActive(count > 0);
}
