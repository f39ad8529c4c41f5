/*
 * Walks a merge chain from its root along `nextMergeItem`, and tells from that walk how much of it
 * is discovered and whether a reward waits. The list is built anew at each call, so there is no
 * stored copy to keep up to date.
 */
#include "game/progression/compendium/CompendiumMergeChain.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/compendium/CompendiumManager.h"

#include <algorithm>

DESCRIBE(CompendiumMergeChain).Field("rootBaseItem", &CompendiumMergeChain::rootBaseItem, FieldFlags::Required);

DESCRIBE(CompendiumMergeChainGroup);

std::vector<BaseItemScript*> CompendiumMergeChain::Items() const {
    std::vector<BaseItemScript*> items;
    // Ends at null or at an item already listed, so links that run A, B, C and back to A give
    // three items instead of looping forever.
    for (BaseItemScript* item = rootBaseItem; item && std::ranges::count(items, item) == 0; item = item->nextMergeItem)
        items.push_back(item);
    return items;
}

int CompendiumMergeChain::DiscoveredCount() const {
    return static_cast<int>(std::ranges::count_if(Items(), &BaseItemScript::IsDiscovered));
}

bool CompendiumMergeChain::HasClaimableItem() const {
    return std::ranges::any_of(Items(), [](const BaseItemScript* item) {
        return AppInterface::CompendiumManager->IsItemRewardClaimable(item->uniqueId);
    });
}
