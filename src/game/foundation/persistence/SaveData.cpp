/*
 * Describes the records of the main file and of a level's file field by field, under the names
 * they are saved with; a new field must be added here to be described as well.
 */
#include "game/foundation/persistence/SaveData.h"

#include "core/reflection/Describe.h"
#include "game/board/items/ItemData.h"

DESCRIBE_SAVED(GameData)
    .Field("savedGameDataVersion", &GameData::savedGameDataVersion)
    .Field("validLevelFiles", &GameData::validLevelFiles)
    .Field("globalPersistedObjects", &GameData::globalPersistedObjects);

DESCRIBE_SAVED(LevelData)
    .Field("savedGameDataVersion", &LevelData::savedGameDataVersion)
    .Field("levelID", &LevelData::levelID)
    .Field("initialized", &LevelData::initialized)
    .Field("items", &LevelData::items)
    .Field("persistedObjects", &LevelData::persistedObjects);
