/*
 * Resolves placeholder templates to real items, either by a random draw or by following the
 * current level's key item along its chain. Each call decides afresh and may give null, which
 * callers must expect.
 */
#include "game/board/items/DummyItem.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "platform/Platform.h"

DESCRIBE(DummyItem);

DESCRIBE(RandomItemDummy)
    .Field("chanceForAnyItem", &RandomItemDummy::chanceForAnyItem)
    .Field("possibleItems", &RandomItemDummy::possibleItems);

DESCRIBE(KeyItemDummy).Field("itemLevelSkips", &KeyItemDummy::itemLevelSkips);

Sprite* DummyItem::Icon() const {
    const BaseItemScript* real = ShownItem();
    return real ? real->Icon() : nullptr;
}

BaseItemScript* RandomItemDummy::GetRealItem() const {
    return Draw(Platform::RandomSource());
}

BaseItemScript* RandomItemDummy::ShownItem() const {
    return Draw(Platform::CosmeticRandomSource());
}

BaseItemScript* RandomItemDummy::Draw(IRandomSource& chance) const {
    // NextValue comes first, so a number is used up even when the list is empty. Zero has its own
    // test because a draw of exactly 0 would not exceed it.
    if (chance.NextValue() > chanceForAnyItem || chanceForAnyItem == 0 || possibleItems.empty())
        return nullptr;
    return possibleItems[chance.NextInRange(0, CountOf(possibleItems))];
}

std::vector<BaseItemScript*> RandomItemDummy::GetPossibleItems() const {
    return {possibleItems.begin(), possibleItems.end()};
}

BaseItemScript* KeyItemDummy::GetRealItem() const {
    BaseItemScript* item = GameLevel::Current() ? GameLevel::Current()->CurrentKeyItem() : nullptr;
    // Stops early at the end of the chain: five skips with only two steps left give the last item.
    for (int step = 0; step < itemLevelSkips && item && item->nextMergeItem; ++step)
        item = item->nextMergeItem;
    return item;
}

std::vector<BaseItemScript*> KeyItemDummy::GetPossibleItems() const {
    std::vector<BaseItemScript*> items = ItemFactory::AllItems();
    // Key items are recognised by their object's name, so renaming one can drop it from the list.
    std::erase_if(items, [](const BaseItemScript* item) {
        return item->Owner().Name().find("KeyItem") == std::string::npos || item->GetComponent<DummyItem>();
    });
    return items;
}
