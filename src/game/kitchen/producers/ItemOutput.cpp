/*
 * Splits putting out an item into finding a cell, placing the product and overflowing, which
 * leaves the caller to decide what a full board means. It keeps no state and reaches the board
 * through the source's level, so the source must be on one.
 */
#include "game/kitchen/producers/ItemOutput.h"

#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"

namespace ItemOutput {

std::optional<Vector2Int> FindCell(const BaseItemScript& source, const BaseItemScript& product) {
    return source.Level()->Ground()->GetFreePositionForItemNearPosition(source.GetGridPoint(), product.gridSize,
                                                                        product.placeableGroundTypes);
}

BaseItemScript* Place(const BaseItemScript& source, const BaseItemScript& product, Vector2Int cell) {
    // The item is added at its final cell straight away; only its view travels from the source.
    BaseItemScript* item = source.Level()->World()->AddItem(product.uniqueId, cell);
    if (item)
        item->Renderer()->LerpViewFromPointOverTime(source.GetPosition(), BaseItemScript::SlideSeconds);
    return item;
}

void Overflow(const BaseItemScript& source, const BaseItemScript& product) {
    source.Level()->overflowBubble->AddItemWithDoober(ItemData::Create(product.uniqueId), source.GetPosition());
}

} // namespace ItemOutput
