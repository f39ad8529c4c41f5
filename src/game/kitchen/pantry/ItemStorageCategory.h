#pragma once

#include "engine/content/Asset.h"
#include "game/progression/stats/StatRef.h"

/// Room in the pantry, which several categories may share.
class ItemStorageCategoryLimit : public Asset {
public:
    StatRef& MaxStored() { return maxStored; }

    /// How many items it holds.
    StatRef maxStored;
};

/// A kind of stored item: a tab of the pantry, and the room that it counts against.
class ItemStorageCategory : public Asset {
public:
    /// 0 without a limit.
    int MaxStored() const { return limit ? limit->maxStored.IntValue() : 0; }

    /// Its tab's name in the pantry.
    std::string displayName;
    /// Without one there is always room.
    ItemStorageCategoryLimit* limit = nullptr;
};
