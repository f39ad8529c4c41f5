/*
 * Moves an object in a straight line until its lifetime runs out, and turns a tap on it into items
 * placed near the cell below. Running out of time or dropping everything destroys it, while a lack
 * of room leaves it flying with the rest.
 */
#include "game/kitchen/idle/FlyerScript.h"

#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(FlyerScript)
    .Field("lifetime", &FlyerScript::lifetime)
    .Field("flySpeedX", &FlyerScript::flySpeedX)
    .Field("flySpeedZ", &FlyerScript::flySpeedZ)
    .Field("spawnedItem", &FlyerScript::spawnedItem)
    .Field("numToSpawn", &FlyerScript::numToSpawn);

namespace {

constexpr float FallSeconds = 0.45f;

} // namespace

void FlyerScript::OnUpdate() {
    // Scaled by the frame time: at 0.2 units a second it covers 12 units in 60 seconds, whatever
    // the frame rate.
    Owner().SetPosition(Owner().Position() + Vector3(flySpeedX, 0, flySpeedZ) * Time::DeltaTime());
    _lifetimeCounter += Time::DeltaTime();
    if (_lifetimeCounter >= lifetime)
        Destroy(Owner());
}

void FlyerScript::DidTapItemUi() {
    const GameLevel& level = *GameLevel::Current();
    // Counts down the field itself, so a later tap drops only what is left: with 3 carried and
    // room for one, 2 remain.
    for (; numToSpawn > 0; --numToSpawn) {
        const std::optional<Vector2Int> cell = level.Ground()->GetFreePositionForItemNearPosition(
            GridUtil::ToGridPoint(Owner().Position()), spawnedItem->gridSize, spawnedItem->placeableGroundTypes);
        if (!cell)
            return AppInterface::UIManager->SpawnFadingAlertLabel("Not enough room to drop item.");
        if (const BaseItemScript* item = level.World()->AddItem(spawnedItem->uniqueId, cell))
            item->Renderer()->LerpViewFromPointOverTime(Owner().Position(), FallSeconds);
    }
    SoundManager::Play(&SoundManager::Whoosh);
    Destroy(Owner());
}
