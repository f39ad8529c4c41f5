/*
 * Finds the item on first use and caches it; a miss is retried.
 */
#include "game/board/items/ItemComponent.h"

#include "game/board/items/BaseItemScript.h"

const Ref<BaseItemScript>& ItemComponent::BaseItem() const {
    if (!_baseItem)
        _baseItem = GetComponent<BaseItemScript>();
    return _baseItem;
}
