/*
 * Describes the fields of a ready-made save to reflection; only mainData is required.
 */
#include "game/foundation/persistence/ManualSaveAsset.h"

#include "core/reflection/Describe.h"

DESCRIBE(ManualSaveAsset)
    .Field("mainData", &ManualSaveAsset::mainData, FieldFlags::Required)
    .Field("levelData", &ManualSaveAsset::levelData);
