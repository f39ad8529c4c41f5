/*
 * Lets what the player has discovered decide what a placed object becomes. One class resolves a
 * placeholder to a ribbon, one swaps its item when a discovery is announced, and one checks a
 * single time at its start.
 */
#include "game/progression/compendium/DiscoveryGates.h"

#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/compendium/CompendiumManager.h"

#include <algorithm>

DESCRIBE(RibbonDummy).Field("itemLevelSkips", &RibbonDummy::itemLevelSkips);

DESCRIBE(ReplaceIfLastItemDiscovered)
    .Field("replaceWith", &ReplaceIfLastItemDiscovered::replaceWith, FieldFlags::Required);

DESCRIBE(SetInacativeIfNotDiscovered)
    .Field("requiredDiscoveredItem", &SetInacativeIfNotDiscovered::requiredDiscoveredItem);

BaseItemScript* RibbonDummy::GetRealItem() const {
    const auto& groups = AppInterface::CompendiumManager->MergeChainGroups();
    for (const CompendiumMergeChain* chain : groups.At(CompendiumMergeChainGroup::Ribbons)->MergeChains()) {
        const std::vector<BaseItemScript*> ribbons = chain->Items();
        // The last ribbon alone tells whether a chain is finished. The clamp keeps the index
        // inside the chain: with four ribbons, a skip of 6 gives index 3 and a negative one gives
        // index 0.
        if (!ribbons.back()->IsDiscovered())
            return ribbons[std::clamp(itemLevelSkips, 0, static_cast<int>(ribbons.size()) - 1)];
    }
    // Every ribbon chain is finished, so there is no item to stand for.
    return nullptr;
}

std::vector<BaseItemScript*> RibbonDummy::GetPossibleItems() const {
    std::vector<BaseItemScript*> ribbons = ItemFactory::AllItems();
    std::erase_if(ribbons, [](const BaseItemScript* item) {
        return !Strings::Contains(item->Owner().Name(), "Ribbon") || item->GetComponent<DummyItem>();
    });
    return ribbons;
}

void ReplaceIfLastItemDiscovered::OnStart() {
    _lastMergeItem = BaseItem()->LastItemInMergeChain();
    AppInterface::CompendiumManager->ItemDiscovered.Subscribe(this, [this](int itemID) {
        if (itemID == _lastMergeItem->uniqueId)
            ReplaceIfDue();
    });
    // The subscription hears only later discoveries, so one made before this start has to be
    // checked for here.
    ReplaceIfDue();
}

void ReplaceIfLastItemDiscovered::ReplaceIfDue() {
    const Ref<GameLevel> level = BaseItem()->Level();
    // An item that was merged away to make the discovery lingers until the frame ends.
    if (!level || Owner().IsDoomed() || !_lastMergeItem->IsDiscovered())
        return;
    // The cell is read and the level held before the item is destroyed, since both are needed to
    // put the new item in its place.
    const Vector2Int cell = BaseItem()->GetGridPoint();
    BaseItem()->DestroySelf(true, true);
    level->World()->AddItem(replaceWith->uniqueId, cell);
}

void SetInacativeIfNotDiscovered::OnStart() {
    if (requiredDiscoveredItem && !requiredDiscoveredItem->IsDiscovered())
        Owner().SetActive(false);
}
