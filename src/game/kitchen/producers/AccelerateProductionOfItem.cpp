/*
 * Acts once and through its own destruction: starting destroys the owner, and the destruction
 * callback then picks a producer and skips part of its wait.
 */
#include "game/kitchen/producers/AccelerateProductionOfItem.h"

#include "core/reflection/Describe.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Lifetime.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/kitchen/producers/Harvestable.h"

#include <algorithm>

DESCRIBE(AccelerateProductionOfItem)
    .Field("itemIdToAccelerate", &AccelerateProductionOfItem::itemIdToAccelerate)
    .Field("secondsToAccelerate", &AccelerateProductionOfItem::secondsToAccelerate);

void AccelerateProductionOfItem::OnStart() {
    Destroy(Owner());
}

void AccelerateProductionOfItem::OnDestroyed() {
    // The object may also be destroyed when no level or main camera exists, and then there is
    // nothing to search or measure from.
    if (!GameLevel::Current() || !Camera::Main())
        return;
    std::vector<BaseItemScript*> items = GameLevel::Current()->World()->GetItemsWithId(itemIdToAccelerate, false);
    std::erase_if(items, [](const BaseItemScript* item) { return !item->IsItemShaded(); });
    if (items.empty())
        return;

    const Vector3 eye = Camera::Main()->Owner().Position();
    const auto distance = [&](const BaseItemScript* item) { return glm::distance(item->GetPosition(), eye); };
    // The minimum needs a list with at least one item, which the early return ensures. The chosen
    // item must carry a `Harvestable`.
    std::ranges::min(items, {}, distance)
        ->RequireComponent<Harvestable>()
        .SkipTime(TimeSpan::FromSeconds(secondsToAccelerate));
}
