#pragma once

#include "core/maths/Vectors.h"
#include "game/foundation/persistence/SaveData.h"

/// The saved record of one item.
struct ItemData {
    /// A record with a fresh instance id and no component states.
    static std::shared_ptr<ItemData> Create(int prefabID, Vector2Int position = {});

    /// The lowest corner of the item's footprint.
    Vector2Int position() const { return {positionX, positionZ}; }
    void SetPosition(Vector2Int cell);

    int64_t instanceID = 0;
    /// The item's `uniqueId`.
    int prefabID = 0;
    /// The state of each persisted component, by its id. Null for an item that has none.
    std::shared_ptr<RecordMap> componentData;
    int positionX = 0;
    int positionZ = 0;
};

using ItemDataList = std::vector<std::shared_ptr<ItemData>>;
