/*
 * The core of a board item: its set-up, removal, selection, position and saved record. Setup
 * gathers the persisted components of the object, and loading then hands each its part of the
 * record. Later changes, whether of place or in a component, meet in NotifyStateChanged, which
 * refreshes the record and passes the news on. The grid cell is not stored in the item but worked
 * out from its position, so moving it and claiming ground are separate acts that SetPosition joins
 * on request.
 */
#include "game/board/items/BaseItemScript.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "game/board/items/BaseItemSelectionUIScript.h"
#include "game/board/items/ConsumeOnMerge.h"
#include "game/board/items/IItemDropTarget.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/items/ObtainingAndUsageInfo.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/UniqueIDManager.h"
#include "game/kitchen/pantry/ItemStorageCategory.h"
#include "game/menus/overlays/UIScript.h"

DESCRIBE_PRIVATE(BaseItemScript)
    .Field("uniqueId", &BaseItemScript::uniqueId)
    .Field("displayName", &BaseItemScript::displayName)
    .Field("itemDescription", &BaseItemScript::itemDescription)
    .Field("nextMergeItem", &BaseItemScript::nextMergeItem)
    .Field("storageCategory", &BaseItemScript::storageCategory)
    .Field("goldCost", &BaseItemScript::goldCost)
    .Field("goldCostIncrease", &BaseItemScript::goldCostIncrease)
    .Field("dustCost", &BaseItemScript::dustCost)
    .Field("dustCostIncrease", &BaseItemScript::dustCostIncrease)
    .Field("dustGainedOnMerge", &BaseItemScript::dustGainedOnMerge)
    .Field("dustGainedOnDiscovery", &BaseItemScript::dustGainedOnDiscovery)
    .Field("goldPayout", &BaseItemScript::goldPayout)
    .Field("itemPayoutMultiplier", &BaseItemScript::itemPayoutMultiplier)
    .Field("dailyOrderGoldReward", &BaseItemScript::dailyOrderGoldReward)
    .Field("dailyOrderExpReward", &BaseItemScript::dailyOrderExpReward)
    .Field("dailyOrderRequiredQuantity", &BaseItemScript::dailyOrderRequiredQuantity)
    .Field("isDraggable", &BaseItemScript::isDraggable)
    .Field("isWalkable", &BaseItemScript::isWalkable)
    .Field("isTransportable", &BaseItemScript::isTransportable)
    .Field("isSafeToDelete", &BaseItemScript::isSafeToDelete)
    .Field("isSousTarnia", &BaseItemScript::isSousTarnia)
    .Field("gridSize", &BaseItemScript::gridSize)
    .Field("placeableGroundTypes", &BaseItemScript::placeableGroundTypes)
    .Field("showPlacementIndicators", &BaseItemScript::showPlacementIndicators)
    .Field("placementIndicatorTemplate", &BaseItemScript::placementIndicatorTemplate)
    .Field("spawnVfxTemplate", &BaseItemScript::spawnVfxTemplate)
    .Field("onDestroyTemplate", &BaseItemScript::onDestroyTemplate)
    .Field("UIRoot", &BaseItemScript::UIRoot)
    .Field("_tappyHandAnchor", &BaseItemScript::_tappyHandAnchor)
    .Field("healthBarHeight", &BaseItemScript::healthBarHeight)
    .Field("canSpawnMergeBonusItem", &BaseItemScript::canSpawnMergeBonusItem)
    .Field("mergeBonusUnlockItem", &BaseItemScript::mergeBonusUnlockItem)
    .Field("mergeBonusSpawnRate", &BaseItemScript::mergeBonusSpawnRate)
    .Field("mergeBonusOfferDurationHMS", &BaseItemScript::mergeBonusOfferDurationHMS)
    .Field("mergeBonusGemsUnlockCost", &BaseItemScript::mergeBonusGemsUnlockCost)
    .Property("Icon", &BaseItemScript::Icon)
    .Property("IsDiscovered", &BaseItemScript::IsDiscovered)
    .Property("IsNeeded", &BaseItemScript::IsNeeded)
    .Property("StoredQuantity", &BaseItemScript::StoredQuantity)
    .Property("SpriteTag", &BaseItemScript::SpriteTag);

GameStatic<Event<BaseItemScript&, BaseItemScript&, int, Vector3>> BaseItemScript::ItemsMerged;

void BaseItemScript::OnCreated() {
    PersistedObjectBase::OnCreated();
    Setup();
}

void BaseItemScript::OnStart() {
    if (spawnVfxTemplate)
        Instantiate(spawnVfxTemplate, GetPosition());
}

void BaseItemScript::Setup() {
    // A second run would list each component twice and subscribe to it twice.
    if (std::exchange(_hasSetup, true))
        return;

    _dropTarget = GetComponent<IItemDropTarget>();
    consumeOnMergeScript = GetComponent<ConsumeOnMerge>();
    for (IPersistedObject* component : GetComponents<IPersistedObject>()) {
        // The item is a persisted object too; listed here, it would be stored inside its own
        // record.
        if (component == this)
            continue;
        _persistedComponents.emplace_back(component);
        // A change in one component makes the whole item's record be refreshed, as if the item
        // itself had changed.
        component->StateChanged.Subscribe(this, &BaseItemScript::NotifyStateChanged);
    }
}

void BaseItemScript::Activate() {
    Log::Info("activating a base item");
}

// Listeners of Destroying and DestroyingPermanent are called while the item still has its level
// and its place. Destroyed comes last, after the world has removed it.
void BaseItemScript::DestroySelf(bool isPermanent, bool shouldPlayVFX) {
    if (!_level)
        return;

    Destroying.Raise();
    if (isPermanent)
        DestroyingPermanent.Raise();
    // A listener may have removed it already.
    if (!_level)
        return;

    // The marks, the leaning twins and the selection belong to other objects or to listeners, so
    // they are undone before the item leaves the board.
    ClearDragMarks();
    ShowTwins({});
    SetSelected(false);
    if (shouldPlayVFX && onDestroyTemplate)
        Instantiate(onDestroyTemplate, GetPosition());
    _level->World()->RemoveItem(*this);
    Destroyed.Raise();
}

// Setting the state it already has raises no event and leaves the overlay alone.
void BaseItemScript::SetSelected(bool isTrue) {
    if (std::exchange(_isSelected, isTrue) == isTrue)
        return;

    (isTrue ? Selected : Deselected).Raise();
    ShowOverlay(isTrue);
}

// Parts

const Ref<UIScript>& BaseItemScript::UI() const {
    // Looked up on first use and then kept. A missing component is not remembered as missing, so
    // it is looked up again at the next call.
    if (!_ui)
        _ui = GetComponent<UIScript>();
    return _ui;
}

const Ref<BaseItemRendererScript>& BaseItemScript::Renderer() const {
    if (!_renderer)
        _renderer = GetComponent<BaseItemRendererScript>();
    return _renderer;
}

const Ref<ObtainingAndUsageInfo>& BaseItemScript::ObtainingUsage() const {
    if (_obtainUsage)
        return _obtainUsage;

    // The cross-references are worked out on the templates, and an item shares its template's.
    const BaseItemScript* itemTemplate = Owner().IsTemplate() ? nullptr : ItemFactory::GetPrefabBaseItem(uniqueId);
    // Falls back to the item's own component if it is a template itself or the factory knows no
    // template for its id.
    return _obtainUsage = (itemTemplate ? itemTemplate : this)->GetComponent<ObtainingAndUsageInfo>();
}

Sprite* BaseItemScript::Icon() const {
    return Renderer() ? Renderer()->iconSprite : nullptr;
}

BaseItemSelectionUIScript* BaseItemScript::Overlay() const {
    return UI() ? UI()->SelectionUIInstance.Get() : nullptr;
}

void BaseItemScript::ShowOverlay(bool show) {
    if (UI())
        UI()->ShowSelectionUI(show);
    // A freshly shown overlay starts with its range hidden; whoever wants the range must switch it
    // on afterwards.
    if (BaseItemSelectionUIScript* overlay = show ? Overlay() : nullptr)
        overlay->SetRangeVisibility(false);
}

// Place

void BaseItemScript::SetLevel(GameLevel* level) {
    _level = level;
}

GroundManager& BaseItemScript::Ground() const {
    return *(_level ? _level : GameLevel::Current())->Ground();
}

// Follows the object's current position, so during a drag this is the cell under the pointer and
// not the one the item was picked up from.
Vector2Int BaseItemScript::GetGridPoint() const {
    return GridUtil::ToGridPoint(GetPosition(), gridSize);
}

RectInt BaseItemScript::GetGridRect() const {
    const Vector2Int cell = GetGridPoint();
    return {cell.x, cell.y, gridSize.x, gridSize.y};
}

Vector3 BaseItemScript::GetSize() const {
    return Vector3(gridSize.x, 0, gridSize.y);
}

void BaseItemScript::SetGridPoint(Vector2Int gridPoint, bool shouldUpdateGround) {
    SetPosition(GridUtil::ToCenter(gridPoint, gridSize), shouldUpdateGround);
}

void BaseItemScript::SetPosition(Vector3 position, bool shouldUpdateGround) {
    // The old cells are given up before the move, because afterwards the item's position tells
    // only of the new ones.
    if (shouldUpdateGround)
        Ground().UpdateBaseItemNodes(*this, GroundManager::Action::REMOVE);
    // Items stay on the ground plane: whatever height the caller passes is dropped.
    Owner().SetLocalPosition({position.x, 0, position.z});
    if (!shouldUpdateGround)
        return;

    Ground().UpdateBaseItemNodes(*this, GroundManager::Action::ADD);
    NotifyStateChanged();
}

bool BaseItemScript::IsPositionValid(Vector2Int gridPoint) const {
    return Ground().IsPositionPlacable(gridPoint, gridSize, instanceID, true, placeableGroundTypes, uniqueId);
}

// Record

std::string BaseItemScript::ID() const {
    return std::to_string(instanceID);
}

PersistedObjectRegistrationMode BaseItemScript::RegistrationMode() const {
    return PersistedObjectRegistrationMode::Manual;
}

// Gives a new item its identity and first record. Setup must have run before, or the components
// are neither loaded nor stored. LoadComponents has to come before StoreComponents, since it
// creates the map that the latter writes into; without components neither touches the map.
void BaseItemScript::LoadDefaultState() {
    PersistedObjectBase::LoadDefaultState();
    instanceID = AppInterface::UniqueIDManager->GetUniqueID();

    ::ItemData& record = InternalState();
    record.instanceID = instanceID;
    record.prefabID = uniqueId;
    record.SetPosition(GetGridPoint());
    LoadComponents();
    StoreComponents();
}

void BaseItemScript::LoadState(const Value& loadedState) {
    PersistedObjectBase::LoadState(loadedState);
    instanceID = InternalState().instanceID;
    // Only places the object. No cells are claimed and nothing is stored, so the record stays as
    // it was loaded.
    SetGridPoint(InternalState().position(), false);
    LoadComponents();
}

void BaseItemScript::LoadComponents() {
    if (_persistedComponents.empty())
        return;

    std::shared_ptr<RecordMap>& states = InternalState().componentData;
    if (!states)
        states = std::make_shared<RecordMap>();

    // A store in between would wipe the saved states of the components that have not loaded yet.
    _isLoading = true;
    for (const Ref<IPersistedObject>& component : _persistedComponents) {
        // A component without a saved state, such as one the save does not know, starts from its
        // defaults.
        if (const Value saved = states->GetOr(component->ID()))
            component->LoadState(saved);
        else
            component->LoadDefaultState();
    }
    _isLoading = false;

    // However many changes the components reported while loading, they lead to one notification,
    // sent once every component has its state.
    if (std::exchange(_changedWhileLoading, false))
        NotifyStateChanged();
}

// Overwrites entries but does not clear the map, so a component that has gone leaves its last
// state in the record.
void BaseItemScript::StoreComponents() {
    for (const Ref<IPersistedObject>& component : _persistedComponents) {
        if (component)
            (*InternalState().componentData)[component->ID()] = component->State();
    }
}

// The one way by which changes reach the record. During a drag the record keeps the cell the item
// had before, so a component that changes midway is saved with the old place; PutDown writes the
// new one.
void BaseItemScript::NotifyStateChanged() {
    // Land-clearing objects and display copies have no record.
    if (!HasState())
        return;
    if (_isLoading) {
        _changedWhileLoading = true;
        return;
    }

    // The cell under the pointer may be taken, or off the grid.
    if (!_isBeingDragged)
        InternalState().SetPosition(GetGridPoint());
    // The components' states go into the record before the base class passes the change on, so
    // that it does not go out with old states.
    StoreComponents();
    PersistedObjectBase::NotifyStateChanged();
}
