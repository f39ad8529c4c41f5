#pragma once

#include "game/progression/conditions/TutorialCondition.h"

class ItemStorageCategoryLimit;

// Conditions that are true while the board or the pantry is in some state.

/// Have so many of an item.
class HaveItemCondition : public TutorialCondition {
public:
    bool CheckConditions() override;
    /// The template, or null for an unknown id.
    BaseItemScript* RequiredItem() const;

    /// Used without an `itemPrefab`.
    int itemId = 0;
    /// The item to have.
    Ref<BaseItemScript> itemPrefab;
    /// How many copies it takes.
    int requiredAmount = 1;
    /// Only copies on cells that take taps.
    bool onlyReachable = true;
    /// The pantry counts in place of the board, or with `either` as well as it.
    bool inStorage = false;
    /// The board and the pantry count together.
    bool either = false;

protected:
    std::string DefaultDescription() const override;
    Sprite* DefaultIcon() const override;
    BaseItemScript* DefaultItemToFocus() const override { return RequiredItem(); }
};

/// Have none of an item.
class NotHaveItemCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// Used without an `itemPrefab`.
    int itemId = 0;
    /// The item to have none of.
    Ref<BaseItemScript> itemPrefab;
    /// Only copies that are dragged or stand on cells that take taps.
    bool onlyReachable = true;
    /// The pantry counts in place of the board.
    bool inStorage = false;
};

/// One of these items is on the board.
class HaveOneOfItemsCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The `uniqueId`s of the items.
    std::vector<int> itemIds;
    /// Only cells that can be walked to.
    bool onlyReachable = true;
};

/// None of these items is on the board.
class NotHaveAnyItemsCondition : public HaveOneOfItemsCondition {
public:
    bool CheckConditions() override { return !HaveOneOfItemsCondition::CheckConditions(); }
};

/// An item of that kind is selected.
class SelectItemCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The `uniqueId` of the item.
    int requiredItemID = -1;
};

/// An item of one of these kinds is selected.
class SelectOneOfItemCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The `uniqueId`s of the items.
    std::vector<int> itemIDs;
};

/// The pantry has no room left under that limit.
class StorageFullCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The pantry limit that must be reached.
    ItemStorageCategoryLimit* storageCategory = nullptr;

protected:
    std::string DefaultDescription() const override { return "Fill up your storage."; }
};

/// Never true: the game keeps no count of the items bought.
class TotalItemsBoughtCondition : public TutorialCondition {
public:
    bool CheckConditions() override { return false; }

    /// The `uniqueId` of the item to buy; the game does not count purchases yet, so it is never met.
    int itemId = 0;
    /// How many to buy; never reached yet.
    int requiredAmount = 0;
};
