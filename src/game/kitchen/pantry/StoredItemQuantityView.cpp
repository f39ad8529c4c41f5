/*
 * Keeps a slot's stock text and fill bar current by reading the stored quantity again on every
 * update. Populating the slot also refreshes it at once, and the refresh does nothing while there
 * is no `item`.
 */
#include "game/kitchen/pantry/StoredItemQuantityView.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Image.h"
#include "game/board/items/BaseItemScript.h"
#include "game/kitchen/pantry/ItemStorageCategory.h"

DESCRIBE(StoredItemQuantityView)
    .Field("itemToShow", &StoredItemQuantityView::itemToShow)
    .Field("quantityFillBar", &StoredItemQuantityView::quantityFillBar)
    .Field("shouldOverrideNeededQuantity", &StoredItemQuantityView::shouldOverrideNeededQuantity)
    .Field("neededQuantityOverride", &StoredItemQuantityView::neededQuantityOverride);

void StoredItemQuantityView::OnStart() {
    if (itemToShow)
        PopulateFromStorage(*itemToShow, true, true);
}

void StoredItemQuantityView::OnUpdate() {
    CraftingItemView::OnUpdate();
    UpdateQuantity();
}

void StoredItemQuantityView::PopulateFromStorage(BaseItemScript& shownItem, bool expandDummies, bool showQtyOne) {
    Populate(&shownItem, shownItem.StoredQuantity(), {.expandDummies = expandDummies, .showQtyOne = showQtyOne});
    UpdateQuantity();
}

void StoredItemQuantityView::UpdateQuantity() {
    // An item without a storage category can still be shown, but only with the override, since the
    // category is the other source of the needed number.
    if (!item || (!shouldOverrideNeededQuantity && !item->storageCategory))
        return;
    const int amount = item->StoredQuantity();
    const int needed = shouldOverrideNeededQuantity ? neededQuantityOverride : item->storageCategory->MaxStored();
    SetTextWithAmountNeeded(amount, needed, false);
    // 3 stored of 12 gives 0.25. A needed number of zero or less shows a full bar and avoids the
    // division.
    if (quantityFillBar)
        quantityFillBar->fillAmount = needed > 0 ? static_cast<float>(amount) / static_cast<float>(needed) : 1;
}
