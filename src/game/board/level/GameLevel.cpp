/*
 * Takes a level's board through its life: Setup builds the world, its items and its blockers,
 * NotifyEnter and NotifyExit start and stop listening to the ground, and TearDown stops the
 * blockers. In between, changed item footprints and stopped blockers lead back here, where reach
 * is worked out again if need be and the cached answer of AnythingToDo is dropped. Carried items
 * are loaded on entering home, or held back by a flag while a food truck is there to be cleared.
 */
#include "game/board/level/GameLevel.h"

#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/scene/SceneManager.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/land/AreaBlocker.h"
#include "game/board/land/TapToClear.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/level/ItemTransportManager.h"
#include "game/board/level/MergeBonusManager.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/foundation/scenes/Interstitial.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/trucks/TruckUnlockSequence.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/conditions/MergeChainCondition.h"
#include "platform/Platform.h"

#include <algorithm>

// OnCreated and SetupDefaultItems use `defaultItemsParent` without a null check, so a level scene
// has to fill it in.
DESCRIBE(GameLevel)
    .Field("unlockId", &GameLevel::unlockId)
    .Field("useReachability", &GameLevel::useReachability)
    .Field("reachabilityStartLocations", &GameLevel::reachabilityStartLocations)
    .Field("defaultItemsParent", &GameLevel::defaultItemsParent, FieldFlags::Required)
    .Field("keyItems", &GameLevel::keyItems)
    .Field("overflowBubble", &GameLevel::overflowBubble, FieldFlags::Required)
    .Field("introCutscene", &GameLevel::introCutscene)
    .Field("outroCutscene", &GameLevel::outroCutscene)
    .Field("outInterstitial", &GameLevel::outInterstitial)
    .Field("truckUnlockSequence", &GameLevel::truckUnlockSequence)
    .Property("ItemCount", &GameLevel::ItemCount)
    .Property("AnythingToDo", &GameLevel::AnythingToDo);

DESCRIBE(HomeLevel);
DESCRIBE(ExpeditionLevel);

GameStatic<Ref<GameLevel>> GameLevel::_current;

namespace {

/// A key item stays the one to chase until its chain could be finished with this many first items to spare.
constexpr int SpareKeyItems = 5;

// An empty entry, or a blocker with no TapToClear above it, counts as nothing to clear.
bool CanBeCleared(const AreaBlocker* blocker) {
    auto* land = blocker ? blocker->GetComponentInParent<TapToClear>() : nullptr;
    return land && land->CanDestroy();
}

bool OffersSomethingToDo(const BaseItemScript& item) {
    auto* consumable = item.GetComponent<Consumable>();
    // A consumable that can be dragged does not count here; it can still count as part of a merge
    // in IsThereAnythingToDo.
    if (!item.isDraggable && consumable && consumable->CanConsume())
        return true;
    const auto* trader = item.GetComponent<NPCTrader>();
    return trader && trader->desiredItem && trader->desiredItem->StoredQuantity() > 0;
}

TapToClear* FindClearableFoodTruck() {
    for (TapToClear* land : SceneManager::FindAll<TapToClear>()) {
        if (land->isFoodTruck && land->CanDestroy())
            return land;
    }
    return nullptr;
}

} // namespace

int GameLevel::ItemCount() {
    return _current ? CountOf(_current->World()->ItemInstances()) : 0;
}

// Judged by the world's type and not by the class of the level, so a HomeLevel counts as home only
// with a MERGE world.
bool GameLevel::IsHome() const {
    return _world->worldType == WorldType::MERGE;
}

// Life cycle

void GameLevel::OnCreated() {
    // The ground manager sits on the same object as the world manager, so the world has to be
    // found first.
    _world = GetComponentInChildren<WorldManager>();
    _ground = _world->GetComponent<GroundManager>();
    _mergeBonusManager = GetComponentInChildren<::MergeBonusManager>();

    // Switching them on for a moment has the components of the placed items created.
    defaultItemsParent->SetActive(true);
    defaultItemsParent->SetActive(false);
}

void HomeLevel::Setup() {
    PlayBackgroundMusic();
    AppInterface::UIManager->ShowGameOverlayWindow();
    GameLevel::Setup();
}

void ExpeditionLevel::Setup() {
    PlayBackgroundMusic();
    GameLevel::Setup();
}

void GameLevel::PlayBackgroundMusic() const {
    // A world without music of its own leaves whatever is playing alone.
    if (_world->BGM)
        AppInterface::SoundManager->ChangeBackgroundMusic(_world->BGM);
}

void GameLevel::Setup() {
    if (Platform::Device().Facts().isDebugBuild)
        CheckPersistedComponentIDs();
    // Cleared before the rest, because UpdateReachability does nothing while this is set.
    _isTearingDown = false;
    _world->Setup(*this);
    SetupItems();
    // This fills `_blockers`, which the reachability update below goes through to switch land on
    // or off.
    StartBlockers();
    UpdateReachability();
    // Comes after SetupItems, which asks the same manager whether the level is initialized to
    // choose between saved and default items.
    AppInterface::PersistenceManager->LevelWasInitialized(unlockId);
}

void GameLevel::CheckPersistedComponentIDs() const {
    OrderedSet<std::string> ids;
    for (const IPersistedObject* component : GetComponentsInChildren<IPersistedObject>()) {
        // Add fails for an ID that is already in the set, so the first holder passes and each
        // later one is logged. Objects with another registration mode may share an ID.
        if (component->RegistrationMode() == PersistedObjectRegistrationMode::Level && !ids.Add(component->ID()))
            Log::Error("PersistedComponent ID {0} is not unique! Make sure the object has a unique name.",
                       component->ID());
    }
}

void GameLevel::NotifyEnter() {
    const TapToClear* truck = FindClearableFoodTruck();
    // While this is set, carried items stay with the transport manager until
    // LoadPendingTransportedItems is called. It may be set away from home too, but both loaders
    // also ask IsHome.
    _isWaitingToTransportItems = truck != nullptr;
    if (truck)
        CameraManager::instance->MoveCameraToLocation(truck->Owner().Position(), 0);
    else if (IsHome())
        AppInterface::ItemTransportManager->LoadItems();

    SetAnythingToDoDirty();
    // Listening starts only now, so the items placed by Setup do not each set off a reachability
    // update.
    _ground->ItemUpdated.Subscribe(this,
                                   [this](const BaseItemScript& item, GroundManager::Action) { OnItemUpdated(item); });
    // Raised last, so that listeners find the transport flag and the subscription in place.
    Entered.Raise();
}

void GameLevel::NotifyExit() {
    Exited.Raise();
    _ground->ItemUpdated.Unsubscribe(this);
    // The other half of NotifyEnter: carried items are saved on leaving a level that is not home,
    // and loaded at home.
    if (!IsHome())
        AppInterface::ItemTransportManager->SaveItems();
}

void GameLevel::TearDown() {
    _isTearingDown = true;
    for (AreaBlocker* blocker : _blockers) {
        if (!blocker)
            continue;
        // Unsubscribed before it is stopped, so that OnBlockerStopped does not run for a level
        // that is going away.
        blocker->StoppedBlocking.Unsubscribe(this);
        blocker->StopBlocking();
    }
}

// Items

void GameLevel::SetupItems() {
    if (AppInterface::PersistenceManager->IsLevelInitialized(unlockId))
        LoadSavedItems();
    else
        SetupDefaultItems();
}

void GameLevel::LoadSavedItems() {
    for (const auto& record : AppInterface::PersistenceManager->ItemsForLevel(unlockId).Values()) {
        if (record)
            _world->AddItem(record, false);
    }
}

void GameLevel::SetupDefaultItems() {
    // OnCreated left the parent switched off, so a search without the inactive ones would miss
    // these items.
    for (BaseItemScript* placed : defaultItemsParent->GetComponentsInChildren<BaseItemScript>(Include::Inactive)) {
        placed->Setup();
        placed->LoadDefaultState();
        _world->AddItem(placed->ItemData(), false);
    }
}

void GameLevel::OnItemUpdated(const BaseItemScript& item) {
    // An item that can be walked over does not change what can be reached, so the costly update is
    // left out. The goals may have changed all the same.
    if (!item.isWalkable)
        UpdateReachability();
    SetAnythingToDoDirty();
}

void GameLevel::LoadImmediateItems() {
    // The flag stays set, so that LoadPendingTransportedItems still brings the rest.
    if (IsHome() && _isWaitingToTransportItems)
        AppInterface::ItemTransportManager->LoadImmediateItems();
}

void GameLevel::LoadPendingTransportedItems(float delay) {
    CallAfter(delay, [this] {
        // Tested when the delay has run out, not when the call is made. The exchange clears the
        // flag, so of two calls that are both waiting only the first loads the items.
        if (IsHome() && std::exchange(_isWaitingToTransportItems, false))
            AppInterface::ItemTransportManager->LoadItems();
    });
}

// Land

void GameLevel::StartBlockers() {
    const std::vector<AreaBlocker*> blockers = GetComponentsInChildren<AreaBlocker>(Include::Inactive);
    // Inactive blockers are kept in the list as well, but the loop below neither starts them nor
    // listens to them.
    _blockers.assign(blockers.begin(), blockers.end());
    for (AreaBlocker* blocker : blockers) {
        if (!blocker->IsActiveAndEnabled())
            continue;
        blocker->StartBlocking();
        blocker->StoppedBlocking.Subscribe(this, &GameLevel::OnBlockerStopped);
    }
}

void GameLevel::OnBlockerStopped() {
    UpdateReachability();
    SetAnythingToDoDirty();
}

void GameLevel::UpdateReachability() {
    // Tearing down stops every blocker, and a flood would then discover all that they hid.
    if (!useReachability || _isTearingDown)
        return;
    // Has to come first, as the blockers are then compared with the world's reachable cells.
    _world->ShadeBasedOnReachability(reachabilityStartLocations);
    UpdateBlockersReachability();
}

void GameLevel::UpdateBlockersReachability() {
    const auto isReached = [&](Vector2Int cell) { return _world->ReachableNodes().Contains(cell); };

    // A piece of land may have several blockers, and one within reach is enough.
    OrderedMap<TapToClear*, bool> reachable;
    for (const AreaBlocker* blocker : _blockers) {
        if (!blocker || !blocker->Owner().IsActiveInHierarchy())
            continue;
        // The results are joined with OR: if one blocker of a land is out of reach and another has
        // a single cell within reach, the land is enabled. Land without an active blocker gets no
        // entry and keeps its present state.
        if (auto* land = blocker->GetComponentInParent<TapToClear>())
            reachable[land] |= std::ranges::any_of(blocker->BlockedArea().Cells(), isReached);
    }
    for (const auto& [land, isReachable] : reachable)
        land->SetEnabled(isReachable);
}

// Goals

bool GameLevel::AnythingToDo() {
    // An empty optional means that the answer is out of date; false is a valid cached answer.
    if (!_anythingToDo)
        _anythingToDo = IsThereAnythingToDo();
    return *_anythingToDo;
}

bool GameLevel::IsThereAnythingToDo() const {
    if (std::ranges::any_of(_blockers, CanBeCleared))
        return true;

    // Counts items of one kind wherever they stand, as the player can drag them together. The
    // count goes up only for items that pass the other tests, and the item that completes a set
    // ends the search.
    OrderedMap<int, int> mergeable;
    for (const BaseItemScript* item : _world->GetAllItems()) {
        if (OffersSomethingToDo(*item))
            return true;
        if (item->isDraggable && item->nextMergeItem && _ground->IsPositionInteractable(item->GetGridPoint()) &&
            ++mergeable[item->uniqueId] == BaseItemScript::ItemsPerMerge)
            return true;
    }
    return false;
}

BaseItemScript* GameLevel::CurrentKeyItem() const {
    for (const Ref<BaseItemScript>& keyItem : keyItems) {
        BaseItemScript& last = *keyItem->LastItemInMergeChain();
        // A chain is passed over once its last item is discovered, or once enough pieces are there
        // to finish it. Null therefore means that no chain in the list is left to chase.
        if (!last.IsDiscovered() && MergeChainCondition::GetMergeableCount(last, true, true, SpareKeyItems) < 1)
            return keyItem;
    }
    return nullptr;
}
