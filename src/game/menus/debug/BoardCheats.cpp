/*
 * Changes the running level on a tester's behalf: adds items and customers, merges, collects, and
 * restores the board to its defaults. The functions keep no state of their own and look up the
 * current level on each call. Customers and merge bonuses are built on CreateItem, whose null
 * result means that nothing was put on the board. PowerMerge ties MergeAllItems and TapAllItems
 * into a loop that waits for the merges to play and stops once a round leaves the item ids as they
 * were.
 */
#include "game/menus/debug/BoardCheats.h"

#include "core/containers/OrderedMap.h"
#include "engine/camera/Camera.h"
#include "game/board/behaviours/Decoration.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/land/AreaBlocker.h"
#include "game/board/land/TapToClear.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GridUtil.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/MergeBonusManager.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/pantry/Storable.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/producers/Harvestable.h"
#include "game/kitchen/trucks/TruckUnlockSequence.h"
#include "game/progression/compendium/CompendiumManager.h"

namespace {

constexpr float CameraSeconds = 0.25f;

// Returns a vector of its own, so callers can destroy or merge items while looping over it.
// Without a level it is empty and their loops do nothing.
std::vector<BaseItemScript*> AllItems() {
    const Ref<GameLevel>& level = GameLevel::Current();
    return level ? level->World()->GetAllItems() : std::vector<BaseItemScript*>();
}

// The ids come in the order of the world's list, duplicates included, so a comparison of two
// results also notices a changed order.
std::vector<int> AllItemIds() {
    std::vector<int> ids;
    for (const BaseItemScript* item : AllItems())
        ids.push_back(item->uniqueId);
    return ids;
}

} // namespace

BaseItemScript* BoardCheats::CreateItem(BaseItemScript& itemPrefab) {
    const Ref<GameLevel> level = GameLevel::Current();
    const Camera* camera = Camera::Main();
    if (!level || !camera)
        return nullptr;
    const int id = itemPrefab.uniqueId;
    // Recorded before a place is sought, so the compendium counts the item as gained even when the
    // board has no room for it.
    AppInterface::CompendiumManager->GainedItem(id);
    // Decorations go to storage, one at a time, and there is no board item to return; callers
    // treat that like a failed placement.
    if (itemPrefab.GetComponent<Decoration>()) {
        AppInterface::StoredItemManager->AddItemID(id, 1);
        return nullptr;
    }
    // The search starts from the grid cell at the camera's position and respects the item's size
    // and the ground types it may stand on. An empty result means no room.
    const std::optional<Vector2Int> cell = level->Ground()->GetFreePositionForItemNearPosition(
        GridUtil::ToGridPoint(camera->Owner().Position()), itemPrefab.gridSize, itemPrefab.placeableGroundTypes,
        GroundManager::None, id);
    BaseItemScript* item = cell ? level->World()->AddItem(id, cell) : nullptr;
    if (item)
        CameraManager::instance->MoveCameraToObject(*item, CameraSeconds);
    return item;
}

void BoardCheats::CreateCustomer(BaseItemScript& customerPrefab, BaseItemScript& wanted) {
    // Null when there was no room or no level, and then there is no customer to set up.
    if (const BaseItemScript* item = CreateItem(customerPrefab)) {
        NPCTrader& customer = item->RequireComponent<NPCTrader>();
        customer.SetDesiredItem(wanted);
        customer.showThoughtBubbleOnStart = true;
    }
}

void BoardCheats::CreateMergeBonus(BaseItemScript& itemPrefab) {
    // The check comes before the creation, so an item that can't spawn a bonus isn't placed at
    // all. An item that was placed proves there is a level, which is why the next line uses it
    // unchecked.
    if (const BaseItemScript* item = itemPrefab.canSpawnMergeBonusItem ? CreateItem(itemPrefab) : nullptr)
        GameLevel::Current()->MergeBonusManager()->SpawnMergeBonusItem(*item);
}

void BoardCheats::KillCustomers() {
    for (BaseItemScript* item : AllItems()) {
        const NPCTrader* trader = item->GetComponent<NPCTrader>();
        // A trader that is not marked as a customer stays on the board.
        if (trader && trader->isCustomer)
            item->DestroySelf(true, true);
    }
}

void BoardCheats::PlayTruckUnlock() {
    const Ref<GameLevel>& level = GameLevel::Current();
    if (level && level->truckUnlockSequence)
        level->truckUnlockSequence->Play();
}

void BoardCheats::ResetLevel() {
    const Ref<GameLevel> level = GameLevel::Current();
    if (!level)
        return;
    // For good, so that appliances leave the order index. A producer removed for good hands out what it holds, and
    // what it places would stand where the level's own items go back: those are removed too.
    for (std::vector<BaseItemScript*> items = AllItems(); !items.empty(); items = AllItems()) {
        for (BaseItemScript* item : items)
            item->DestroySelf(true, false);
    }
    // Only once the board is empty, so that no leftover item occupies a cell that a default item
    // needs.
    level->SetupDefaultItems();
    // Entries may be null, and a blocker need not belong to land that is cleared by tapping; both
    // are skipped.
    for (const Ref<AreaBlocker>& blocker : level->Blockers()) {
        if (TapToClear* land = blocker ? blocker->GetComponentInParent<TapToClear>() : nullptr)
            land->ResetSelf();
    }
    // Comes last, because items and blocked land have both just changed.
    level->UpdateReachability();
}

float BoardCheats::MergeAllItems() {
    OrderedMap<int, std::vector<BaseItemScript*>> groups;
    for (BaseItemScript* item : AllItems()) {
        // Items on ground that the player can't interact with yet are left out, so locked areas
        // stay as they are.
        if (item->IsItemMergeable() && item->Level()->Ground()->IsPositionInteractable(item->GetGridPoint()))
            groups[item->uniqueId].push_back(item);
    }
    // Runs through the groups as a chain: the first merge starts at 0 and each later one at the
    // value that the previous returned. The final value is therefore the length of the whole
    // sequence, and 0 if nothing merged.
    float delay = 0;
    for (auto& [id, group] : groups) {
        // An earlier merge may have replaced some: completing a ribbon chain turns its first ribbons into the next's.
        std::erase_if(group, [](const BaseItemScript* item) { return !item->Level(); });
        if (std::ssize(group) >= BaseItemScript::ItemsPerMerge)
            delay = BaseItemScript::MergeItems(group, delay);
    }
    return delay;
}

void BoardCheats::TapAllItems() {
    // The two checks are independent: an item with both components is collected from and tapped.
    for (const BaseItemScript* item : AllItems()) {
        if (Harvestable* harvestable = item->GetComponent<Harvestable>())
            harvestable->TryToCollect();
        if (Storable* storable = item->GetComponent<Storable>())
            storable->DidTapItemUi();
    }
}

Routine BoardCheats::PowerMerge() {
    const Ref<GameLevel> level = GameLevel::Current();
    std::vector<int> before;
    // An empty board equals the empty starting list, so the loop ends at once. Otherwise a first
    // round runs: ids 4, 4, 4 differ from the empty list, and if they are still 4, 4, 4 afterwards
    // there is no second round.
    while (level && before != AllItemIds()) {
        // Taken before merging, so that changes from both the merges and the collecting count as
        // progress.
        before = AllItemIds();
        const float seconds = MergeAllItems();
        co_await WaitSeconds(seconds);
        // The level may have been left or replaced during the wait; without this check the taps
        // would land on another level's items.
        if (!level || level.Get() != GameLevel::Current().Get())
            co_return;
        TapAllItems();
    }
}
