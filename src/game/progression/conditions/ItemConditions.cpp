/*
 * Each check works out its answer from the present state of the board, the selection or the pantry
 * and stores nothing, so a condition can become false again when items move, vanish or are
 * deselected. Items are matched by uniqueId. Where a condition has both a prefab and a plain id,
 * the prefab decides and the id is the fallback.
 */
#include "game/progression/conditions/ItemConditions.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GroundManager.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/pantry/ItemStorageCategory.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/progression/conditions/ConditionQueries.h"

#include <algorithm>

using namespace ConditionQueries;

DESCRIBE(HaveItemCondition)
    .Field("itemId", &HaveItemCondition::itemId)
    .Field("itemPrefab", &HaveItemCondition::itemPrefab)
    .Field("requiredAmount", &HaveItemCondition::requiredAmount)
    .Field("onlyReachable", &HaveItemCondition::onlyReachable)
    .Field("inStorage", &HaveItemCondition::inStorage)
    .Field("either", &HaveItemCondition::either);

DESCRIBE(NotHaveItemCondition)
    .Field("itemId", &NotHaveItemCondition::itemId)
    .Field("itemPrefab", &NotHaveItemCondition::itemPrefab)
    .Field("onlyReachable", &NotHaveItemCondition::onlyReachable)
    .Field("inStorage", &NotHaveItemCondition::inStorage);

DESCRIBE(HaveOneOfItemsCondition)
    .Field("itemIds", &HaveOneOfItemsCondition::itemIds)
    .Field("onlyReachable", &HaveOneOfItemsCondition::onlyReachable);

DESCRIBE(NotHaveAnyItemsCondition);

DESCRIBE(SelectItemCondition).Field("requiredItemID", &SelectItemCondition::requiredItemID);

DESCRIBE(SelectOneOfItemCondition).Field("itemIDs", &SelectOneOfItemCondition::itemIDs);

DESCRIBE(StorageFullCondition).Field("storageCategory", &StorageFullCondition::storageCategory, FieldFlags::Required);

DESCRIBE(TotalItemsBoughtCondition)
    .Field("itemId", &TotalItemsBoughtCondition::itemId)
    .Field("requiredAmount", &TotalItemsBoughtCondition::requiredAmount);

bool HaveItemCondition::CheckConditions() {
    if (!InCorrectLevel())
        return false;
    const int id = itemPrefab ? itemPrefab->uniqueId : itemId;
    // By default only the board counts, with inStorage only the pantry, and with either both,
    // whatever inStorage says. With 2 copies in the pantry and 1 on the board these give 1, 2 and
    // 3. The reachability filter applies to board copies alone.
    const int stored = inStorage || either ? CountInPantry(id) : 0;
    const int placed = !inStorage || either ? Board().GetCountOfItem(id, onlyReachable) : 0;
    return stored + placed >= requiredAmount;
}

BaseItemScript* HaveItemCondition::RequiredItem() const {
    return itemPrefab ? itemPrefab.Get() : ItemFactory::GetPrefabBaseItem(itemId);
}

std::string HaveItemCondition::DefaultDescription() const {
    return Format("Acquire {0} {1}.", requiredAmount, TagOf(RequiredItem()));
}

Sprite* HaveItemCondition::DefaultIcon() const {
    return IconOf(RequiredItem());
}

// Outside the right level this is false too, so an item that merely cannot be seen from elsewhere
// is not reported as missing. It is therefore not the plain opposite of HaveItemCondition.
bool NotHaveItemCondition::CheckConditions() {
    if (!InCorrectLevel())
        return false;
    const int id = itemPrefab ? itemPrefab->uniqueId : itemId;
    if (inStorage)
        return CountInPantry(id) == 0;

    const GroundManager& ground = *GameLevel::Current()->Ground();
    return std::ranges::none_of(Board().GetItemsWithId(id, false), [&](const BaseItemScript* item) {
        // With onlyReachable, a copy on a cell that takes no taps is ignored, but a dragged copy
        // counts wherever its grid point lies. Without it, one listed copy is enough to fail the
        // check.
        return !onlyReachable || item->IsBeingDragged() || ground.IsPositionInteractable(item->GetGridPoint());
    });
}

bool HaveOneOfItemsCondition::CheckConditions() {
    // One item must pass both tests. An empty itemIds gives false, and so true in
    // NotHaveAnyItemsCondition, which negates this result and therefore also treats unreachable
    // items as absent.
    return std::ranges::any_of(Board().GetAllItems(), [this](const BaseItemScript* item) {
        return std::ranges::count(itemIds, item->uniqueId) > 0 &&
               (!onlyReachable || Board().ReachableNodes().Contains(item->GetGridPoint()));
    });
}

bool SelectItemCondition::CheckConditions() {
    const BaseItemScript* selected = Board().selectedItem;
    // With nothing selected the answer is false and no id is read.
    return selected && selected->uniqueId == requiredItemID;
}

bool SelectOneOfItemCondition::CheckConditions() {
    const BaseItemScript* selected = Board().selectedItem;
    return selected && std::ranges::count(itemIDs, selected->uniqueId) > 0;
}

bool StorageFullCondition::CheckConditions() {
    // Rewards can overfill it.
    return AppInterface::StoredItemManager->GetEmptySpaceForCategory(*storageCategory) <= 0;
}
