#pragma once

#include "game/kitchen/cards/CraftingItemView.h"

/// An item slot that keeps showing how many are stored, against a needed number or the room there is.
class StoredItemQuantityView : public CraftingItemView {
public:
    void PopulateFromStorage(BaseItemScript& shownItem, bool expandDummies, bool showQtyOne);
    void UpdateQuantity();

    /// Shown from the start.
    Ref<BaseItemScript> itemToShow;
    /// Filled by the share of the needed number, or of the shelf's room, that is stored.
    Ref<Image> quantityFillBar;
    /// Counts against `neededQuantityOverride` instead of the room on the item's shelf.
    bool shouldOverrideNeededQuantity = false;
    /// The number needed, with `shouldOverrideNeededQuantity`.
    int neededQuantityOverride = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;
};
