/*
 * Exposes an item with its count, and the stock check, to reflection.
 */
#include "game/board/items/ItemQuantity.h"

#include "core/reflection/Describe.h"

DESCRIBE(ItemQuantity)
    .Field("Item", &ItemQuantity::Item)
    .Field("Count", &ItemQuantity::Count)
    .Property("HasQuantity", &ItemQuantity::HasQuantity);
