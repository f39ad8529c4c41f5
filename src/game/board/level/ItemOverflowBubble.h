#pragma once

#include "game/board/items/BaseItemTappableUI.h"
#include "game/board/items/ItemData.h"
#include "game/foundation/persistence/PersistedObject.h"

class WorldText;

struct ItemOverflowBubbleState {
    ItemDataList storedItems;
};

/// Holds the items for which the board had no room, until a tap finds them some.
class ItemOverflowBubble : public PersistedComponent<ItemOverflowBubbleState>, public BaseItemTappableUI {
public:
    void AddItem(std::shared_ptr<ItemData> record);
    /// The record is held at once; the flying icon is only for show.
    void AddItemWithDoober(std::shared_ptr<ItemData> record, Vector3 startPoint, float delay = 0, bool fromUI = false);
    /// Puts on the board as many of its items as there is room for; "No more room!" if none fits.
    void PlaceItems();
    /// How many items it holds.
    int Count() const;

    void DidTapItemUi() override { PlaceItems(); }

    /// Shows how many items it holds.
    Ref<WorldText> amountDisplay;
    /// Shown only while it holds any item.
    Ref<SceneObject> displayObject;

private:
    void OnUpdate() override;

    int _shownCount = -1;
};
