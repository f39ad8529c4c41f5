#pragma once

#include "game/board/items/BaseItemScript.h"

/// So many of one kind of item.
struct ItemQuantity {
    /// Whether the pantry holds that many.
    bool HasQuantity() const { return Item->StoredQuantity() >= Count; }

    Ref<BaseItemScript> Item;
    int Count = 0;
};
