/*
 * Keeps a level's items, its ground grid and the save in step while items are added, removed,
 * selected and walked around. Setup has to come first, because the grid is reached through the
 * level that it stores. An item made from a record passes through ActivateItem, which lists it and
 * then informs the grid, the save and the listeners; DeactivateItem undoes this. For walking, a
 * flood first collects the reachable cells and drives the shading, and FindPath then searches
 * among the cells of the latest flood.
 */
#include "game/board/level/WorldManager.h"

#include "core/Exception.h"
#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/audio/AudioClip.h"
#include "game/board/behaviours/DesignWindow.h"
#include "game/board/camera/CameraEvent.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/BaseItemTappableUI.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/land/LandCluster.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/kitchen/workers/HomeBaseScript.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/compendium/CompendiumManager.h"

#include <algorithm>

DESCRIBE_ENUM(WorldType, MERGE, EXPEDITION);

DESCRIBE(WorldManager)
    .Field("worldType", &WorldManager::worldType)
    .Field("ItemsContainer", &WorldManager::ItemsContainer, FieldFlags::Required)
    .Field("ClusterObject", &WorldManager::ClusterObject, FieldFlags::Required)
    .Field("homeBase", &WorldManager::homeBase)
    .Field("BGM", &WorldManager::BGM)
    .Property("selectedItem", &WorldManager::selectedItem);

GameStatic<Event<BaseItemScript*, BaseItemScript*>> WorldManager::SelectedItemChanged;

GroundManager& WorldManager::Ground() const {
    return *_gameLevel->Ground();
}

void WorldManager::Setup(GameLevel& gameLevel) {
    _gameLevel = gameLevel;
    Ground().Setup(gameLevel);
    for (const SceneObject* child : ClusterObject->Children()) {
        auto* cluster = child->GetComponent<LandCluster>();
        if (cluster && child->IsActiveInHierarchy())
            cluster->SetupClearedCluster();
    }
    Ground().EmptyAllNonareaPoints();
}

// Items

BaseItemScript* WorldManager::AddItem(int itemID, std::optional<Vector2Int> cell) {
    if (cell)
        return AddItem(ItemData::Create(itemID, *cell), true);

    // A placeholder draws once, so that the item that is made is the one that room was found for.
    const BaseItemScript* real = ItemFactory::ResolvePlaceholders(ItemFactory::GetPrefabBaseItem(itemID));
    if (real)
        cell = Ground().GetRandomFreeGridPointForItem(real->gridSize, real->placeableGroundTypes);
    // The resolved id and the found cell lead into the early branch above, so this recursion goes
    // one level deep.
    return cell ? AddItem(real->uniqueId, cell) : nullptr;
}

// Tests the record before anything is made, so a duplicate instance id or a position outside the
// grid leaves no stray object behind.
BaseItemScript* WorldManager::AddItem(const std::shared_ptr<ItemData>& data, bool addToMergedex) {
    if (_itemInstances.Contains(data->instanceID)) {
        Log::Error("Adding item with id {0} and name {1} but the key already exists", data->prefabID,
                   ItemFactory::GetItemPrefab(data->prefabID));
        return nullptr;
    }
    if (!Ground().nodeBounds.Contains(data->position())) {
        Log::Error("Not adding item {0} because out of bounds: {1}", data->prefabID, data->position());
        return nullptr;
    }

    BaseItemScript* item = ItemFactory::CreateItem(data->prefabID, ItemsContainer);
    if (!item)
        return nullptr;
    // The record takes the id of the item actually made before ActivateItem loads from it. The
    // caller shares this record and sees the change.
    data->prefabID = item->uniqueId;
    if (addToMergedex)
        AppInterface::CompendiumManager->GainedItem(item->uniqueId);
    item->SetInstanceId(data->instanceID);
    ActivateItem(*item, data);
    return item;
}

// Puts an item on the board, whether just made or taken off earlier. A null record skips
// LoadState, so the item keeps the state it has.
void WorldManager::ActivateItem(BaseItemScript& item, const std::shared_ptr<ItemData>& data) {
    if (!_gameLevel)
        throw InvalidOperationException("An item cannot be added to a world that has not been set up.");

    item.SetLevel(_gameLevel);
    item.Owner().SetActive(true);
    if (item.Owner().Parent() != ItemsContainer.Get())
        item.Owner().SetParent(ItemsContainer, SceneObject::Keep::Local);
    _itemInstances[item.instanceID] = item;

    if (data)
        item.LoadState(data);
    Ground().UpdateBaseItemNodes(item, GroundManager::Action::ADD);
    AppInterface::PersistenceManager->AddItem(_gameLevel->unlockId, item);
    // Comes last, so that listeners find the item already in the map, the grid and the save.
    item.InvokeAddedToLevel();
}

// Takes an item off the board but keeps its object alive, so that ActivateItem can put it back;
// RemoveItem also destroys it. The map entry is found by instance id, which therefore must not
// change while the item is listed.
void WorldManager::DeactivateItem(BaseItemScript& item) {
    AppInterface::PersistenceManager->RemoveItem(_gameLevel->unlockId, item);
    // Listeners count on the item still being listed. A dragged one may be anywhere, but holds no cells.
    if (item.IsBeingDragged() && !Ground().nodeBounds.Contains(item.GetGridPoint()))
        item.SetGridPoint(item.ItemData()->position(), false);
    Ground().UpdateBaseItemNodes(item, GroundManager::Action::REMOVE);
    _itemInstances.Remove(item.instanceID);

    item.Owner().SetParent(nullptr);
    item.Owner().SetActive(false);
    item.SetLevel(nullptr);
}

void WorldManager::RemoveItem(BaseItemScript& item) {
    DeactivateItem(item);
    Destroy(item.Owner());
}

std::vector<BaseItemScript*> WorldManager::GetAllItems() const {
    std::vector<BaseItemScript*> items;
    items.reserve(_itemInstances.size());
    for (const auto& [id, item] : _itemInstances) {
        if (item)
            items.push_back(item);
    }
    return items;
}

std::vector<BaseItemScript*> WorldManager::GetItemsWithId(int itemId, bool onlyReachable) const {
    std::vector<BaseItemScript*> items;
    for (const auto& [id, item] : _itemInstances) {
        if (item && item->uniqueId == itemId &&
            (!onlyReachable || Ground().IsPositionInteractable(item->GetGridPoint())))
            items.push_back(item);
    }
    return items;
}

int WorldManager::GetCountOfItem(int itemId, bool onlyReachable) const {
    return CountOf(GetItemsWithId(itemId, onlyReachable));
}

void WorldManager::EnterNormalMode() {
    for (BaseItemScript* item : GetAllItems())
        item->ShowItemAfterBattle();
}

// Taps

void WorldManager::SetSelectedItem(BaseItemScript* item) {
    BaseItemScript* old = selectedItem;
    if (item == old)
        return;

    if (old)
        old->SetSelected(false);
    // Changes before the new item and the listeners are told, so that code they run reads the new
    // selection.
    selectedItem = item;
    if (item) {
        item->SetSelected(true);
        SoundManager::Play(&SoundManager::Tap1);
        if (item->Renderer())
            item->Renderer()->AnimateBounce();
    }
    SelectedItemChanged.Raise(old, item);
}

void WorldManager::OnItemTapDown(const CameraEvent& event) {
    if (event.baseItem)
        SetSelectedItem(event.baseItem);
}

void WorldManager::OnItemTapUp(const CameraEvent& event) {
    if (!selectedItem || selectedItem.Get() != event.baseItem)
        return;

    auto* tappable = selectedItem->GetComponent<BaseItemTappableUI>();
    // The flag has to equal the mode: with false the item's own tap runs outside design mode, with
    // true inside it. Without a match, the options show outside design mode and nothing happens
    // inside it.
    if (tappable && tappable->TappableInDesignMode() == DesignWindow::IsDesignMode) {
        AppInterface::UIManager->HideItemOptions();
        tappable->DidTapItemUi();
    } else if (!DesignWindow::IsDesignMode) {
        AppInterface::UIManager->ShowItemOptions();
    }
}

void WorldManager::OnTapGround(const CameraEvent&) {
    SetSelectedItem(nullptr);
}

// Walking

void WorldManager::ShadeBasedOnReachability(const std::vector<Vector2Int>& startNodes) {
    const std::vector<int> itemsMet = Flood(startNodes);

    GroundManager& ground = Ground();
    for (const Vector2Int cell : ground.nodeBounds.Cells()) {
        if (!ground.IsAreaValid(cell))
            continue;
        const bool isReached = _reachableNodes.Contains(cell);
        // Add and Remove report whether the set changed, so a cell carries at most one shade from
        // here: if it stays unreached in a second call, Add returns false and no shade is added.
        if (isReached && _shadedNodes.Remove(cell))
            ground.UnShadeNode(cell, false);
        else if (!isReached && _shadedNodes.Add(cell))
            ground.ShadeNode(cell, false);
    }

    // Last, because whoever hears of a discovery may change the board.
    for (const int itemId : itemsMet)
        AppInterface::CompendiumManager->GainedItem(itemId);
}

// Spreads breadth-first from the start cells. A blocked cell counts as reached but is not spread
// from, so the item standing there is still met and its cell can be a destination for FindPath.
std::vector<int> WorldManager::Flood(const std::vector<Vector2Int>& startNodes) {
    const GroundManager& ground = Ground();
    OrderedSet<int> itemsMet;
    _reachableNodes.Clear();
    _reachableNodes.AddAll(startNodes);

    // The set is its own queue: the loop goes on to the cells that it adds.
    for (const Vector2Int cell : _reachableNodes) {
        const BaseItemScript* item = ground.GetItemInPosition(cell);
        if (item)
            itemsMet.Add(item->uniqueId);
        // The flood's own shade must not stop it, or land once shaded could not open again. For a
        // cell that it shaded, a count of 1 gives 1 > 1, which is false, and the flood goes on; a
        // count of 2 includes another shade and stops it.
        const int ownShade = _shadedNodes.Contains(cell) ? 1 : 0;
        if ((item && !item->isWalkable) || ground.GetShadeCount(cell) > ownShade)
            continue;

        for (const Vector2Int offset : GridUtil::OrthogonalNeighbors) {
            if (ground.IsAreaValid(cell + offset))
                _reachableNodes.Add(cell + offset);
        }
    }
    return itemsMet.ToVector();
}

// Searches breadth-first: the map is visited in the order of insertion, so cells nearer to the
// start come first and the first way found is a shortest one. Returns an empty optional when the
// destination cannot be entered or reached.
std::optional<std::vector<Vector2Int>> WorldManager::FindPath(Vector2Int start, Vector2Int dest) const {
    const auto canEnter = [&](Vector2Int cell) {
        const BaseItemScript* item = Ground().GetItemInPosition(cell);
        // Only the destination may hold an item that cannot be walked on; the cells between may
        // not.
        return _reachableNodes.Contains(cell) && (cell == dest || !item || item->isWalkable);
    };

    // The start is its own predecessor, which marks it as visited. If it is also the destination,
    // the loop is skipped and the path is that one cell.
    OrderedMap<Vector2Int, Vector2Int> cameFrom{{start, start}};
    for (auto visit = cameFrom.begin(); visit != cameFrom.end() && !cameFrom.Contains(dest); ++visit) {
        for (const Vector2Int offset : GridUtil::OrthogonalNeighbors) {
            // TryAdd keeps the first predecessor; replacing it could lengthen the path or close a
            // loop in the walk back.
            if (canEnter(visit->first + offset))
                cameFrom.TryAdd(visit->first + offset, visit->first);
        }
    }
    if (!cameFrom.Contains(dest))
        return std::nullopt;

    std::vector<Vector2Int> path{dest};
    while (path.back() != start)
        path.push_back(cameFrom.At(path.back()));
    std::reverse(path.begin(), path.end());
    return path;
}
