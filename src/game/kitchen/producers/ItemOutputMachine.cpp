/*
 * Works through a list of items on a timer, placing at most one per update near an offset from its
 * own cell. The index moves on only after a successful attempt, so a full board holds up the list
 * without skipping anything. Once the list is done, or if it was empty, the machine can remove
 * itself.
 */
#include "game/kitchen/producers/ItemOutputMachine.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Time.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"

DESCRIBE(ItemOutputMachine)
    .Field("outputItems", &ItemOutputMachine::outputItems)
    .Field("initialDelay", &ItemOutputMachine::initialDelay)
    .Field("perItemDelay", &ItemOutputMachine::perItemDelay)
    .Field("destroyOnFinish", &ItemOutputMachine::destroyOnFinish)
    .Field("targetOffset", &ItemOutputMachine::targetOffset);

void ItemOutputMachine::OnUpdate() {
    if (_nextIndex >= outputItems.size()) {
        if (destroyOnFinish)
            Finish();
        return;
    }
    _timer += Time::DeltaTime();
    const float delay = _nextIndex == 0 ? initialDelay : perItemDelay;
    if (_timer <= delay)
        return;
    // Subtracting the delay instead of resetting carries the excess over: 2.3 seconds against a
    // delay of 2 leaves 0.3. It happens before the attempt, so a failed one is charged a delay as
    // well.
    _timer -= delay;
    if (TryToPutOut(*outputItems[_nextIndex]))
        ++_nextIndex;
}

bool ItemOutputMachine::TryToPutOut(const BaseItemScript& product) {
    const GameLevel& level = *GameLevel::Current();
    const Vector3 position = Owner().Position();
    const Vector2Int ownCell{Maths::TruncateToInt(position.x), Maths::TruncateToInt(position.z)};
    const auto cell = level.Ground()->GetFreePositionForItemNearPosition(ownCell + targetOffset, product.gridSize,
                                                                         product.placeableGroundTypes);
    if (!cell)
        return false;
    if (const BaseItemScript* item = level.World()->AddItem(product.uniqueId, cell))
        item->Renderer()->LerpViewFromPointOverTime(position, BaseItemScript::SlideSeconds);
    if (BaseItem())
        BaseItem()->Renderer()->AnimateBounce();
    return true;
}

void ItemOutputMachine::Finish() {
    // An item on a level goes through its own destruction; otherwise the object is destroyed
    // directly.
    if (BaseItem() && BaseItem()->Level())
        BaseItem()->DestroySelf(false, false);
    else
        Destroy(Owner());
}
