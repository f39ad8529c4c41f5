/*
 * Counts the current level's transportable items by kind when the window is created, and fills the
 * grid with one slot for each kind.
 */
#include "game/kitchen/travel/BoatStorageMenu.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/cards/CraftingItemView.h"

DESCRIBE(BoatStorageMenu)
    .Field("itemViewPrefab", &BoatStorageMenu::itemViewPrefab, FieldFlags::Required)
    .Field("itemGrid", &BoatStorageMenu::itemGrid, FieldFlags::Required)
    .Field("emptyObject", &BoatStorageMenu::emptyObject)
    .Method("TakeAllButtonWasPressed", &BoatStorageMenu::TakeAllButtonWasPressed)
    .Method("Done", &BoatStorageMenu::Done);

void BoatStorageMenu::OnCreated() {
    DefaultMenu::OnCreated();
    // Clears whatever the grid already holds, so that only the slots made below remain.
    TransformUtil::DestroyChildren(*itemGrid);
    OrderedMap<int, int> counts;
    // Items 4, 4 and 9 give the counts 4: 2 and 9: 1, and so two slots.
    for (const BaseItemScript* item : GameLevel::Current()->World()->GetAllItems()) {
        if (item->CanBeTransported())
            ++counts[item->uniqueId];
    }
    for (const auto& [id, count] : counts)
        Instantiate(itemViewPrefab, itemGrid)
            ->Populate(ItemFactory::GetPrefabBaseItem(id), count, {.showQtyOne = true});
    // This object is optional, unlike the prefab and the grid.
    if (emptyObject)
        emptyObject->SetActive(counts.empty());
}
