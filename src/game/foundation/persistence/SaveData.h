#pragma once

#include "core/containers/OrderedMap.h"
#include "core/containers/OrderedSet.h"
#include "core/reflection/Value.h"

struct ItemData;

/// The records of persisted objects, by their `ID`.
using RecordMap = OrderedMap<std::string, Value>;
/// The records of the items on a board, by instance id.
using ItemDataMap = OrderedMap<int64_t, std::shared_ptr<ItemData>>;

/// What the main save file holds.
struct GameData {
    /// The app version that made this record. It is never updated.
    std::string savedGameDataVersion;
    /// Only these levels are ever read from disk.
    OrderedSet<int> validLevelFiles;
    RecordMap globalPersistedObjects;
};

/// What a level's save file holds.
struct LevelData {
    std::string savedGameDataVersion;
    int levelID = 0;
    /// The items placed in the level's scene have been made once; since then the board comes from `items`.
    bool initialized = false;
    ItemDataMap items;
    RecordMap persistedObjects;
};
