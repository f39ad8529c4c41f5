/*
 * Carries out board actions that designers attach to objects: making, destroying, tapping and
 * storing items. Each component works on the current level when it starts, when it is destroyed or
 * when `Activate` is called, and finds items on the board by their `uniqueId`. The two that create
 * and destroy items also remove their own object, so each serves once.
 */
#include "game/board/actions/ItemActions.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/camera/Camera.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/BaseItemTappableUI.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemTransportManager.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(CreateItems)
    .Field("permanentsToCreate", &CreateItems::permanentsToCreate)
    .Field("itemIDsToCreate", &CreateItems::itemIDsToCreate)
    .Field("itemLocations", &CreateItems::itemLocations)
    .Field("groundTypeToSpawnOn", &CreateItems::groundTypeToSpawnOn)
    .Field("offGrid", &CreateItems::offGrid)
    .Field("autoActivate", &CreateItems::autoActivate)
    .Field("addToStorage", &CreateItems::addToStorage)
    .Field("vfxObject", &CreateItems::vfxObject)
    .Method("Activate", &CreateItems::Activate);

DESCRIBE(DestroyItems)
    .Field("itemIDToDestroy", &DestroyItems::itemIDToDestroy)
    .Field("numToDestroy", &DestroyItems::numToDestroy)
    .Field("isPermanent", &DestroyItems::isPermanent)
    .Field("playEffects", &DestroyItems::playEffects);

DESCRIBE(AutoTapItem)
    .Field("itemsToTap", &AutoTapItem::itemsToTap)
    .Field("tapAllReachable", &AutoTapItem::tapAllReachable)
    .Method("Activate", &AutoTapItem::Activate);

DESCRIBE(SuckInItemOnStart).Field("itemToSuckIn", &SuckInItemOnStart::itemToSuckIn, FieldFlags::Required);

void CreateItems::OnStart() {
    if (autoActivate)
        Activate();
}

void CreateItems::Activate() {
    SoundManager::Play(&SoundManager::ItemSpawnSound);
    for (std::size_t i = 0; i < itemIDsToCreate.size(); ++i) {
        if (addToStorage)
            AppInterface::StoredItemManager->AddItemID(itemIDsToCreate[i], 1);
        else
            Place(itemIDsToCreate[i], itemLocations.at(i));
    }
    // Made whether or not the items go to storage, at the main camera's position and unturned.
    for (const Ref<SceneObject>& permanent : permanentsToCreate)
        Instantiate(permanent, {Ref(Camera::Main())->Owner().Position(), NoRotation,
                                GameLevel::Current()->World()->ItemsContainer});
    // Removes the whole object, with whatever else is on it.
    Destroy(Owner());
}

void CreateItems::Place(int id, Vector3 location) const {
    const GameLevel& level = *GameLevel::Current();
    // The board is flat: x and z of the location become x and y of the cell.
    const Vector2Int wanted(location.x, location.z);
    const auto freeCell = level.Ground()->GetFreePositionForItemNearPosition(wanted, {1, 1}, groundTypeToSpawnOn);
    // With no free cell to be had, the item is still added at the wanted one.
    BaseItemScript* item = level.World()->AddItem(id, freeCell.value_or(wanted));
    if (item && offGrid)
        item->LookAt(Vector3{});
    // The effect stays at the wanted cell even if the item was moved: wanted at 3 4 and placed at
    // 3 5, it still plays at 3 4.
    if (item && vfxObject)
        Instantiate(vfxObject, Vector3(wanted.x, 0, wanted.y));
}

void DestroyItems::OnDestroyed() {
    // The object may also be destroyed when no level is current, and then there is no board to act
    // on.
    if (!GameLevel::Current())
        return;
    int left = numToDestroy;
    for (BaseItemScript* item :
         GameLevel::Current()->World()->GetItemsWithId(itemIDToDestroy, /*onlyReachable=*/false)) {
        // With 2 to destroy, `left` goes from 2 to 1 to 0 and the third item ends the loop. `All`
        // skips the count.
        if (numToDestroy != All && left-- <= 0)
            return;
        item->DestroySelf(isPermanent, playEffects);
    }
}

void AutoTapItem::Activate() {
    for (const Ref<BaseItemScript>& kind : itemsToTap) {
        // Tested on the listed kind before its items are looked up; one that cannot be tapped is
        // logged and the next is tried.
        if (!kind->GetComponent<BaseItemTappableUI>()) {
            Log::Error("Item {0} is not tappable.", kind->Owner());
            continue;
        }
        for (const BaseItemScript* item :
             GameLevel::Current()->World()->GetItemsWithId(kind->uniqueId, /*onlyReachable=*/true)) {
            // An earlier tap may have taken it off the board.
            if (!item->Level() || item->Owner().IsDoomed())
                continue;
            item->RequireComponent<BaseItemTappableUI>().DidTapItemUi();
            // Leaves the whole method, so later kinds are not tapped either.
            if (!tapAllReachable)
                return;
        }
    }
}

void SuckInItemOnStart::OnStart() {
    const GameLevel* level = RequireComponent<BaseItemScript>().Level();
    // Does nothing when its own item is on no level.
    if (!level || level->World()->worldType != WorldType::EXPEDITION)
        return;
    const std::vector<BaseItemScript*> items =
        level->World()->GetItemsWithId(itemToSuckIn->uniqueId, /*onlyReachable=*/true);
    if (!items.empty())
        AppInterface::ItemTransportManager->StoreItem(*items.front());
}
