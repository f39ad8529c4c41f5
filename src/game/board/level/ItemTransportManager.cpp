/*
 * Moves items between levels as saved records: taking an item stores its record and destroys the
 * item, and loading turns records back into items on the current level. LoadImmediateItems and
 * LoadItems draw on the same stored list; the first pulls out only the assistant cooks, so it
 * finds none once LoadItems has emptied the list. Both place through SpawnItemList and hand what
 * is left over to the level's overflow bubble, which uses SpawnItemList for its own retries.
 */
#include "game/board/level/ItemTransportManager.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/menus/UIManager.h"

DESCRIBE_SAVED(ItemTransportManagerState).Field("storedItems", &ItemTransportManagerState::storedItems);

DESCRIBE(ItemTransportManager)
    .Field("loadDelay", &ItemTransportManager::loadDelay)
    .Field("barrelTemplate", &ItemTransportManager::barrelTemplate);

namespace {

constexpr float SecondsBetweenIcons = 0.3f;

/// Its one state, if it has any, is only the turn of its model, so its item id is all that needs to travel.
bool IsPlain(const ItemData& record) {
    // One entry still counts as plain; from two on, the record itself has to be placed to keep its
    // state.
    return !record.componentData || record.componentData->size() < 2;
}

bool IsAssistantCook(const std::shared_ptr<ItemData>& record) {
    const BaseItemScript* item = record ? ItemFactory::GetPrefabBaseItem(record->prefabID) : nullptr;
    return item && item->isSousTarnia;
}

// Null when the level has no food truck; items are then placed around cell (0, 0) without flying
// icons, and overflow goes straight into the bubble.
SceneObject* FindFoodTruck() {
    for (const BaseItemScript* item : GameLevel::Current()->World()->GetAllItems()) {
        const auto* appliance = item->GetComponent<ApplianceScript>();
        if (appliance && appliance->isFoodTruck)
            return &item->Owner();
    }
    return nullptr;
}

bool SpawnBarrel(int itemId, int count, SceneObject* source, float delay, bool useDoober) {
    const BaseItemScript* barrelTemplate = AppInterface::ItemTransportManager->barrelTemplate;
    BaseItemScript* contents = ItemFactory::GetPrefabBaseItem(itemId);
    // Checked before the barrel is placed, so the caller can still place the items singly after a
    // false result.
    if (!contents || !barrelTemplate || !barrelTemplate->GetComponent<Consumable>())
        return false;

    const BaseItemScript* barrel =
        ItemTransportManager::SpawnItem(ItemData::Create(barrelTemplate->uniqueId), source, delay, useDoober);
    if (barrel)
        barrel->RequireComponent<Consumable>().SetItemsToDrop(std::vector<Ref<BaseItemScript>>(count, contents));
    return barrel != nullptr;
}

} // namespace

// Leaves the notification to the callers, so SaveItems reports one change for the whole level
// rather than one per item.
void ItemTransportManager::Take(BaseItemScript& item) {
    InternalState().storedItems.push_back(item.ItemData());
    item.DestroySelf(false, true);
}

void ItemTransportManager::StoreItem(BaseItemScript& item) {
    if (!item.isTransportable)
        Log::Error("Non-transportable item {0} ({1}) added to ItemTransportManager.", item.Owner().Name(),
                   item.uniqueId);
    Take(item);
    NotifyStateChanged();
}

void ItemTransportManager::SaveItems() {
    for (BaseItemScript* item : GameLevel::Current()->World()->GetAllItems()) {
        if (item->Level() && item->CanBeTransported())
            Take(*item);
    }
    NotifyStateChanged();
}

void ItemTransportManager::LoadItems() {
    SceneObject* truck = FindFoodTruck();
    ItemDataList& records = InternalState().storedItems;
    float delay = SpawnItemList(records, truck, loadDelay, true);
    // Only unplaced records are left here. Their icons carry on where SpawnItemList stopped: with
    // a loadDelay of 1 and 3 spawns, the first sets off after 1.9 seconds.
    for (auto& record : std::exchange(records, {})) {
        AddItemToOverflow(std::move(record), truck, delay);
        delay += SecondsBetweenIcons;
    }
    NotifyStateChanged();
}

void ItemTransportManager::LoadImmediateItems() {
    ItemDataList& records = InternalState().storedItems;
    ItemDataList cooks;
    // Copied out and then erased with the same test, so the other records stay in the list for
    // LoadItems.
    std::ranges::copy_if(records, std::back_inserter(cooks), IsAssistantCook);
    std::erase_if(records, IsAssistantCook);

    SceneObject* truck = FindFoodTruck();
    SpawnItemList(cooks, truck, 0, false);
    for (auto& record : cooks)
        AddItemToOverflow(std::move(record), truck, 0);
    NotifyStateChanged();
}

// Records with state go first, one by one; plain ones are counted by id and placed after them.
// Take one record with state, three plain of id 7 and one plain of id 9: with a barrel and room
// for all, that makes three spawns, and a delay of 0 comes back as 0.9. Null records are dropped.
float ItemTransportManager::SpawnItemList(ItemDataList& records, SceneObject* source, float delay, bool useDoobers) {
    ItemDataList leftOver;
    const auto place = [&](const std::shared_ptr<ItemData>& record) {
        if (SpawnItem(record, source, delay, useDoobers))
            delay += SecondsBetweenIcons;
        else
            leftOver.push_back(record);
    };

    OrderedMap<int, int> plainCounts;
    for (const auto& record : records) {
        if (record && IsPlain(*record))
            ++plainCounts[record->prefabID];
        else if (record)
            place(record);
    }

    for (const auto& [itemId, count] : plainCounts) {
        // A single item needs no barrel. If the barrel can't be placed, the loop below tries each
        // item alone, so some of them may still fit.
        if (count > 1 && SpawnBarrel(itemId, count, source, delay, useDoobers)) {
            delay += SecondsBetweenIcons;
            continue;
        }
        for (int i = 0; i < count; ++i)
            place(ItemData::Create(itemId));
    }

    records = std::move(leftOver);
    return delay;
}

BaseItemScript* ItemTransportManager::SpawnItem(const std::shared_ptr<ItemData>& record, SceneObject* source,
                                                float delay, bool spawnDoober) {
    const BaseItemScript* itemTemplate = ItemFactory::GetPrefabBaseItem(record->prefabID);
    // An unknown id fails just like a full board, so SpawnItemList keeps the record.
    if (!itemTemplate)
        return nullptr;

    const GameLevel& level = *GameLevel::Current();
    const Vector2Int start = source ? GridUtil::ToGridPoint(source->Position()) : Vector2Int(0, 0);
    const std::optional<Vector2Int> cell = level.Ground()->GetFreePositionForItemNearPosition(
        start, itemTemplate->gridSize, itemTemplate->placeableGroundTypes, GroundManager::None, record->prefabID);
    if (!cell)
        return nullptr;

    // The record carries the cell into AddItem, which is given no position of its own.
    record->SetPosition(*cell);
    BaseItemScript* item = level.World()->AddItem(record, true);
    if (!item || !source || !spawnDoober)
        return item;

    // Hidden until the callback handed to SpawnDoober shows it, so the item isn't seen while its
    // icon is still on the way. The callback is bound weakly, since the item may be gone by then.
    item->Renderer()->SetVisible(false);
    const Action show = Weak(item, [item] { item->Renderer()->SetVisible(true); });
    AppInterface::UIManager->SpawnDoober(source->Position(), &item->Owner(), delay, IconScale, show, item->Icon(),
                                         false, false, 0);
    return item;
}

void ItemTransportManager::AddItemToOverflow(std::shared_ptr<ItemData> record, SceneObject* source, float delay) {
    ItemOverflowBubble& bubble = *GameLevel::Current()->overflowBubble;
    if (source)
        bubble.AddItemWithDoober(std::move(record), source->Position(), delay);
    else
        bubble.AddItem(std::move(record));
}
