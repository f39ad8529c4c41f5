/*
 * Describes pantry categories and their limits to reflection; MaxStored is the stat itself on a
 * limit, but an integer on a category.
 */
#include "game/kitchen/pantry/ItemStorageCategory.h"

#include "core/reflection/Describe.h"

DESCRIBE(ItemStorageCategoryLimit)
    .Field("maxStored", &ItemStorageCategoryLimit::maxStored)
    .Property("MaxStored", &ItemStorageCategoryLimit::maxStored);

DESCRIBE(ItemStorageCategory)
    .Field("displayName", &ItemStorageCategory::displayName)
    .Field("limit", &ItemStorageCategory::limit)
    .Property("MaxStored", &ItemStorageCategory::MaxStored);
