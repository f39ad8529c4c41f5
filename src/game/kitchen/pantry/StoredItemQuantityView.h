#pragma once

#include "game/kitchen/cards/CraftingItemView.h"

/// An item slot that keeps showing how many are stored, against a needed number or the room there is.
class StoredItemQuantityView : public CraftingItemView {
public:
    void PopulateFromStorage(BaseItemScript& shownItem, bool expandDummies, bool showQtyOne);
    void UpdateQuantity();

    /// Shown from the start.
    Ref<BaseItemScript> itemToShow;
    Ref<Image> quantityFillBar;
    bool shouldOverrideNeededQuantity = false;
    int neededQuantityOverride = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;
};
