/*
 * Carries food trucks from one level to the next. Leaving a level copies their records into a
 * static list, which outlives the level; entering one takes them from that list and parks them on
 * the road. The trucks that found a place are then saved here and removed from the saves of other
 * levels, in that order. A truck without a place stays in the list.
 */
#include "game/kitchen/trucks/FoodTruckLineup.h"

#include "core/log/Log.h"
#include "core/maths/Maths.h"
#include "core/nrbf/Nrbf.h"
#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/land/UnlockArea.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/kitchen/cooking/ApplianceScript.h"

DESCRIBE(FoodTruckLineup)
    .Field("foodTruckLineupStart", &FoodTruckLineup::foodTruckLineupStart)
    .Field("lineupMoveDistance", &FoodTruckLineup::lineupMoveDistance);

namespace {

constexpr float DriveInSeconds = 1;

/// Never saved: each truck also stays in the save of the level that it left.
GameStatic<ItemDataList> foodTrucks;

} // namespace

bool FoodTruckLineup::IsOnTheRoad(int64_t instanceID) {
    // A truck is in the list from the exit of one level until it has been parked in another, so
    // being listed is the whole test.
    return std::ranges::any_of(foodTrucks, [&](const auto& record) { return record->instanceID == instanceID; });
}

void FoodTruckLineup::OnCreated() {
    GameLevel& level = RequireComponent<GameLevel>();
    level.Entered.Subscribe(this, &FoodTruckLineup::LineUpTrucks);
    level.Exited.Subscribe(this, &FoodTruckLineup::RememberTrucks);
}

void FoodTruckLineup::RememberTrucks() const {
    for (const BaseItemScript* item : RequireComponent<GameLevel>().World()->GetAllItems()) {
        const auto* appliance = item->GetComponent<ApplianceScript>();
        if (appliance && appliance->isFoodTruck)
            foodTrucks.push_back(Nrbf::DeepClone(item->ItemData()));
    }
}

void FoodTruckLineup::LineUpTrucks() const {
    const WorldManager& world = *RequireComponent<GameLevel>().World();
    for (const auto& record : foodTrucks) {
        // Outdated copies all go before the first truck is placed, because the records come back
        // under the same instance IDs.
        if (BaseItemScript* outdated = world.ItemInstances().GetOr(record->instanceID))
            outdated->DestroySelf(/*isPermanent=*/false, /*shouldPlayVFX=*/false);
    }
    std::vector<int64_t> arrived;
    // The last truck parks first. The pop runs only after a full pass, so a truck that finds no
    // room is kept, as are those not yet tried. With A, B and C listed and no room for B, C has
    // arrived while A and B wait for the next level entered.
    for (; !foodTrucks.empty(); foodTrucks.pop_back()) {
        if (!LineUp(foodTrucks.back())) {
            Log::Error("Not enough room for all food trucks!");
            break;
        }
        arrived.push_back(foodTrucks.back()->instanceID);
    }
    ForgetEarlierCopies(arrived);
}

void FoodTruckLineup::ForgetEarlierCopies(const std::vector<int64_t>& trucks) const {
    // Without an arrival there are no copies to forget, and the save is skipped.
    if (trucks.empty())
        return;
    // Saved here first, so that a quit in between leaves two copies rather than none.
    PersistenceManager& saves = *AppInterface::PersistenceManager;
    saves.DoSave();
    for (const int64_t truck : trucks)
        saves.RemoveItemFromOtherLevels(RequireComponent<GameLevel>().unlockId, truck);
}

bool FoodTruckLineup::LineUp(const std::shared_ptr<ItemData>& record) const {
    const GameLevel& level = RequireComponent<GameLevel>();
    const Ref<BaseItemScript> truckTemplate = ItemFactory::GetPrefabBaseItem(record->prefabID);
    // The search needs the size of the truck before the truck exists, so it is read from the
    // prefab.
    const std::optional<Vector2Int> cell = level.Ground()->GetFreePositionForItemNearPosition(
        foodTruckLineupStart, truckTemplate->gridSize, GroundType::Road, GroundManager::None, record->prefabID);
    if (!cell)
        return false;

    // Set before the item is added, as the record is what the item is made from.
    record->SetPosition(*cell);
    const Ref<BaseItemScript> truck = level.World()->AddItem(record, /*addToMergedex=*/true);
    const float angle = Ref(level.Ground()->GetOwningArea(*cell))->itemRotation;
    truck->Renderer()->SetModelRotation(angle);
    // Just the view drives in; the item itself is at its cell already. At angle 0 and a distance
    // of 5, the view starts five units back along the forward axis and arrives after one second.
    truck->Renderer()->LerpViewFromPointOverTime(
        truck->GetPosition() - Maths::Euler(0, angle, 0) * ForwardAxis * lineupMoveDistance, DriveInSeconds);
    return true;
}
