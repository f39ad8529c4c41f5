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
    void PlaceItems();
    int Count() const;

    void DidTapItemUi() override { PlaceItems(); }

    Ref<WorldText> amountDisplay;
    Ref<SceneObject> displayObject;

private:
    void OnUpdate() override;

    int _shownCount = -1;
};
