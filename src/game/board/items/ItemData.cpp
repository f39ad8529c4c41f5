/*
 * Describes the saved record of one item and creates new ones. Each record made by Create takes a
 * fresh instanceID, while prefabID names the template.
 */
#include "game/board/items/ItemData.h"

#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/UniqueIDManager.h"

DESCRIBE_SAVED(ItemData)
    .Field("instanceID", &ItemData::instanceID)
    .Field("prefabID", &ItemData::prefabID)
    .Field("componentData", &ItemData::componentData)
    .Field("positionX", &ItemData::positionX)
    .Field("positionZ", &ItemData::positionZ);

std::shared_ptr<ItemData> ItemData::Create(int prefabID, Vector2Int position) {
    auto record = std::make_shared<ItemData>();
    record->instanceID = AppInterface::UniqueIDManager->GetUniqueID();
    record->prefabID = prefabID;
    record->SetPosition(position);
    return record;
}

// The board lies in x and z, so the cell's y is kept as positionZ.
void ItemData::SetPosition(Vector2Int cell) {
    positionX = cell.x;
    positionZ = cell.y;
}
