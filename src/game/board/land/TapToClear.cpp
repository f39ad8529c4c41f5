/*
 * Keeps a piece of land closed until its requirements are met and its price is paid, then swaps it
 * for the opened look and saves that. Each frame the update refreshes the overlay and model,
 * schedules a notification, and starts a routine for land without a price. Priced land waits for a
 * tap, which explains, asks or charges. All these ways end in DestroySelf, and the saved cleared
 * flag is what a later load goes by. The switch at the end holds two such pieces and moves from
 * the first to the second once.
 */
#include "game/board/land/TapToClear.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Image.h"
#include "game/board/behaviours/DesignWindow.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/land/AreaBlocker.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/energy/EnergyReadout.h"
#include "game/economy/payment/PaymentWindow.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/QueuedNotification.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/hud/GameOverlayHudMenu.h"
#include "game/menus/overlays/InteractionCostUI.h"
#include "game/menus/overlays/UIScript.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/compendium/CompendiumMenu.h"
#include "game/progression/level/PlayerLevelManager.h"

// The notification is saved along with the flag, so land that is loaded again still holds a valid
// one and ScheduleNotification doesn't queue a second.
DESCRIBE_SAVED(TapToClearState)
    .Field("cleared", &TapToClearState::cleared)
    .Field("notification", &TapToClearState::notification);

// The model root is required because UpdateLook uses it every frame without a null check. Optional
// references such as the effect, the payment window and the item to activate are tested before
// use.
DESCRIBE(TapToClear)
    .Field("costToClear", &TapToClear::costToClear)
    .Field("requiredLevel", &TapToClear::requiredLevel)
    .Field("requiredDiscoveredItem", &TapToClear::requiredDiscoveredItem)
    .Field("overrideDiscoveredItemSprite", &TapToClear::overrideDiscoveredItemSprite)
    .Field("displayName", &TapToClear::displayName)
    .Field("energyUITemplate", &TapToClear::energyUITemplate, FieldFlags::Required)
    .Field("energyUIAttach", &TapToClear::energyUIAttach)
    .Field("modelRoot", &TapToClear::modelRoot, FieldFlags::Required)
    .Field("spawnVFX", &TapToClear::spawnVFX)
    .Field("paymentWindow", &TapToClear::paymentWindow)
    .Field("icon", &TapToClear::icon)
    .Field("notification", &TapToClear::notification)
    .Field("enableScaling", &TapToClear::enableScaling)
    .Field("reqVisible", &TapToClear::reqVisible)
    .Field("itemToActivateWhenCleared", &TapToClear::itemToActivateWhenCleared)
    .Field("tappableMaterial", &TapToClear::tappableMaterial)
    .Field("isFoodTruck", &TapToClear::isFoodTruck)
    .Field("preAnimationDelay", &TapToClear::preAnimationDelay)
    .Field("vfxLifetime", &TapToClear::vfxLifetime)
    .Field("unlockTextDelay", &TapToClear::unlockTextDelay)
    .Field("postUnlockText", &TapToClear::postUnlockText)
    .Property("IsCleared", &TapToClear::IsCleared)
    .Method("DestroySelf", &TapToClear::DestroySelf);

DESCRIBE_SAVED(TapToClearSwitchState).Field("showingPostUnlock", &TapToClearSwitchState::showingPostUnlock);

// Both are required: the switch dereferences them on creation and in every update without a check.
DESCRIBE(TapToClearSwitch)
    .Field("preUnlock", &TapToClearSwitch::preUnlock, FieldFlags::Required)
    .Field("postUnlock", &TapToClearSwitch::postUnlock, FieldFlags::Required);

namespace {

constexpr const char* AnalyticsSource = "TapToClear";
// Only ordinary land glides; a food truck passes zero to the same camera call.
constexpr float GlideSeconds = 0.5f;
constexpr float SecondsBetweenIcons = 0.25f;

} // namespace

// This list is filled once and serves only to start and stop blocking. CountSpacesInside searches
// the children afresh instead.
void TapToClear::OnCreated() {
    for (AreaBlocker* blocker : GetComponentsInChildren<AreaBlocker>())
        _areaBlockers.emplace_back(blocker);
    WithRecord::OnCreated();
}

// Land saved as cleared goes straight to its final look, without the effect, messages or camera
// move of DestroySelf.
void TapToClear::LoadState(const Value& loadedState) {
    WithRecord::LoadState(loadedState);
    if (IsCleared())
        ShowAsCleared(true);
}

// The land and its replacement are switched in opposite directions, so exactly one of them is
// switched on by this call. It touches only what is seen; the saved flag is left to MarkCleared.
void TapToClear::ShowAsCleared(bool cleared) {
    Owner().SetActive(!cleared);
    if (itemToActivateWhenCleared)
        itemToActivateWhenCleared->SetActive(cleared);
}

// A missing level manager counts as not met. The level comparison is inclusive: with requiredLevel
// 5, a player at level 5 passes and one at level 4 doesn't.
bool TapToClear::PreReqsMet() const {
    return IsEnabled() && AppInterface::PlayerLevelManager &&
           AppInterface::PlayerLevelManager->CurrentLevel() >= requiredLevel &&
           (!requiredDiscoveredItem || requiredDiscoveredItem->IsDiscovered());
}

int TapToClear::CountSpacesInside(int& items) const {
    // A set, so that cells under overlapping blockers count once: two blockers of four cells that
    // share one give 7 spaces, not 8.
    OrderedSet<Vector2Int> cells;
    for (const AreaBlocker* blocker : GetComponentsInChildren<AreaBlocker>())
        cells.AddAll(blocker->BlockedArea().Cells());
    const GroundManager& ground = *GameLevel::Current()->Ground();
    items = static_cast<int>(
        std::ranges::count_if(cells, [&](Vector2Int cell) { return ground.GetItemInPosition(cell) != nullptr; }));
    return static_cast<int>(cells.size());
}

// The started flag tells ResetSelf whether OnStart has already come by. Without it, a reset before
// the start would make an overlay, and OnStart would make another.
void TapToClear::CreateOverlay() {
    _hasStarted = true;
    _overlay = RequireComponent<UIScript>().ShowUI(energyUITemplate, energyUIAttach);
    _overlay->SetReqVisible(reqVisible);
    if (costToClear.costType == CostType::None)
        _overlay->PopulateLevel(requiredLevel);
    else
        _overlay->Populate(costToClear, requiredLevel, 1, 1);
    _overlay->SetDiscoveredItemRequirement(requiredDiscoveredItem);
    // This comes after the requirement is set, so that the override has the last word on the icon.
    if (overrideDiscoveredItemSprite && _overlay->discoveredItemIcon)
        _overlay->discoveredItemIcon->sprite = overrideDiscoveredItemSprite;
}

void TapToClear::ShowOverlay(bool show) {
    if (_overlay)
        _overlay->Owner().SetActive(show);
}

void TapToClear::DestroyOverlay() {
    // The field is emptied before the object is destroyed, so repeated calls do nothing and later
    // taps find no overlay.
    if (const Ref<InteractionCostUI> overlay = std::exchange(_overlay, nullptr))
        Destroy(overlay->Owner());
}

// Free land loses its overlay as soon as its requirements are met, but waits to clear until no
// other window is open. That may take many frames, each of which passes through here again.
void TapToClear::OnUpdate() {
    ShowOverlay(!DesignWindow::IsDesignMode);
    UpdateLook();
    if (IsCleared() || !GameLevel::Current())
        return;
    ScheduleNotification();

    if (_isDestroying || costToClear.costType != CostType::None || !PreReqsMet())
        return;
    DestroyOverlay();
    if (AppInterface::UIManager->AnyNonOverlayWindowOpen())
        return;
    // Set before the routine starts, since the land stays uncleared during the camera move and the
    // next frame would otherwise start a second routine.
    _isDestroying = true;
    StartRoutine(ClearForFree());
}

void TapToClear::UpdateLook() {
    // Without scaling the factor is a constant 1. With it, the curve is read at the current time,
    // so lands that scale share the same beat.
    modelRoot->SetLocalScale(
        Vector3(enableScaling ? AppInterface::StoredItemManager->storableScaleCurve.Evaluate(Time::Now()) : 1));
    // The material is switched once and stays, even if the player can no longer afford the price
    // afterwards. The flag also spares the search through the renderers on later frames.
    if (!tappableMaterial || _isUsingTappableMaterial || !CanDestroy())
        return;
    _isUsingTappableMaterial = true;
    for (MeshRenderer* renderer : modelRoot->GetComponentsInChildren<MeshRenderer>(Include::Inactive))
        renderer->SetMaterial(tappableMaterial);
}

void TapToClear::ScheduleNotification() {
    const bool costsItems = costToClear.costType == CostType::Items;
    // One notification at a time: a valid one blocks another until it is cleared. Prices other
    // than items and energy get none.
    if (!notification || InternalState().notification.IsValid() ||
        (!costsItems && costToClear.costType != CostType::Energy))
        return;

    QueuedNotification ready;
    ready.text = Format("{0} is ready to {1}!", displayName, Verb());
    // The amount goes into the field that fits the price: a cost of 3 items sets requiredItemCount
    // to 3, while a cost of 3 energy sets requiredEnergy to 3 and leaves the item id at -1.
    ready.requiredItemId = costsItems ? costToClear.itemCost->uniqueId : -1;
    (costsItems ? ready.requiredItemCount : ready.requiredEnergy) = costToClear.currencyCost;
    ready.requiredDiscoveredItemId = requiredDiscoveredItem ? requiredDiscoveredItem->uniqueId : -1;
    ready.requiredLevel = requiredLevel;
    ready.targetLevel = GameLevel::Current()->unlockId;
    InternalState().notification.Schedule(std::move(ready));
    // The handle is part of the saved state, so scheduling it counts as a change.
    NotifyStateChanged();
}

// A food truck loads its immediate items and enters cinematic mode first; DestroySelf ends that
// mode, so the two must stay paired.
Routine TapToClear::ClearForFree() {
    if (isFoodTruck) {
        GameLevel::Current()->LoadImmediateItems();
        AppInterface::UIManager->StartCinematicMode();
        co_await WaitSeconds(preAnimationDelay);
    }
    CameraManager::instance->MoveCameraToLocation(Owner().Position(), isFoodTruck ? 0 : GlideSeconds);
    // It is done, too, if another move takes its place.
    const RoutineHandle glide = CameraManager::instance->CurrentCameraGlide();
    co_await glide;
    DestroySelf();
}

void TapToClear::DidTapItemUi() {
    // A missing overlay also means that clearing is under way, either for free or while paid items
    // are in flight, so a second tap cannot charge again.
    if (!_overlay || !IsEnabled() || IsCleared())
        return;
    if (!PreReqsMet())
        ExplainRequirement();
    else if (paymentWindow)
        AskToPay();
    else if (costToClear.CanAfford())
        Pay();
    else if (costToClear.costType == CostType::Energy)
        AppInterface::UIManager->ActiveGameOverlayHudMenu()->EnergyReadout->ShowOutOfEnergy();
    // Other prices that the player cannot meet do nothing: the cost badge shows what is wanted.
}

void TapToClear::ExplainRequirement() const {
    if (AppInterface::PlayerLevelManager->CurrentLevel() < requiredLevel)
        return AppInterface::UIManager->SpawnFadingAlertLabel("Feed customers to gain XP and level up.");
    // With the level high enough, the undiscovered item is the requirement left, so it is set
    // here. The callback keeps its own reference to it rather than relying on this land.
    AppInterface::UIManager->SpawnFadingAlertLabel(
        "Need to unlock:", requiredDiscoveredItem->Icon(), [item = requiredDiscoveredItem] {
            AppInterface::UIManager->ShowCompendiumMenu(/*backCloses=*/true)->ScrollToItem(*item);
        });
}

// Nothing is charged here. The window receives the cost, and DestroySelf as its callback.
void TapToClear::AskToPay() {
    int items = 0;
    const int spaces = CountSpacesInside(items);
    const std::string question =
        Format("Clear this piece of land to get {0} new land spaces and {1} new items?", spaces, items);
    AppInterface::UIManager->CreateAndAddMenu(paymentWindow)
        ->PopulateFixedCost(displayName, question, AnalyticsSource, displayName, costToClear, icon,
                            Weak(this, &TapToClear::DestroySelf));
}

// Expects that the caller has checked the price. Currency clears the land at once, whereas items
// leave early and clear it when their delivery calls back.
void TapToClear::Pay() {
    SoundManager::Play(&SoundManager::AreaUnlock);
    if (costToClear.costType == CostType::Items)
        return PayWithItems();
    costToClear.SubtractCurrency();
    costToClear.LogSpent(AnalyticsSource, Owner().Name());
    DestroySelf();
}

void TapToClear::PayWithItems() {
    BaseItemScript& item = *costToClear.itemCost;
    // For item prices this field holds the number of items, not an amount of currency.
    const int count = costToClear.currencyCost;
    AppInterface::StoredItemManager->RemoveItemID(item.uniqueId, count);
    CustomEvents::LogItemSpent(AnalyticsSource, &item, ID(), count);
    DestroyOverlay();
    // Saved with the charge, in case the game ends before the icons land.
    MarkCleared();
    AppInterface::UIManager->DeliverFromPantry(Owner(), item, count, SecondsBetweenIcons,
                                               Weak(this, &TapToClear::DestroySelf));
}

// An item payment comes through here twice, at the charge and again in DestroySelf. The second
// pass sets the same values.
void TapToClear::MarkCleared() {
    InternalState().notification.Clear();
    InternalState().cleared = true;
    NotifyStateChanged();
}

// The effect is placed on its own at the land's position, as the land itself is switched off a few
// lines later.
void TapToClear::DestroySelf() {
    if (spawnVFX)
        Destroy(Instantiate(spawnVFX, Owner().Position()), vfxLifetime);
    StopAreaBlockers();
    DestroyOverlay();
    ShowAsCleared(true);
    MarkCleared();
    if (!isFoodTruck)
        return;

    if (!postUnlockText.empty())
        AppInterface::UIManager->SpawnFadingAlertLabel(postUnlockText, nullptr, {}, unlockTextDelay);
    // The effect's lifetime is also passed on here and to the pending items, so one setting times
    // all three.
    AppInterface::UIManager->EndCinematicMode(vfxLifetime);
    GameLevel::Current()->LoadPendingTransportedItems(vfxLifetime);
    AppInterface::RecipeUnlockManager->RefreshUnlockedRecipes();
}

void TapToClear::ResetSelf() {
    // Creation, and with it the record, may be waiting for this.
    Owner().SetActive(true);
    // Cleared before the defaults are loaded, while the old state still holds it.
    InternalState().notification.Clear();
    LoadDefaultState();
    _isDestroying = false;
    ShowAsCleared(false);
    // Before the start, the overlay is left to OnStart.
    if (_hasStarted && !_overlay)
        CreateOverlay();
    StartAreaBlockers();
    NotifyStateChanged();
}

// The cleared flag stays as it was, and the item to activate isn't switched on, unlike in
// DestroySelf.
void TapToClear::Retire() {
    InternalState().notification.Clear();
    NotifyStateChanged();
    StopAreaBlockers();
    Owner().SetActive(false);
}

void TapToClear::StartAreaBlockers() {
    for (const Ref<AreaBlocker>& blocker : _areaBlockers)
        blocker->StartBlocking();
}

void TapToClear::StopAreaBlockers() {
    for (const Ref<AreaBlocker>& blocker : _areaBlockers)
        blocker->StopBlocking();
}

void TapToClearSwitch::OnCreated() {
    WithRecord::OnCreated();
    const auto show = [](TapToClear& land, bool shown) {
        // A land may be created after the switch and have no record yet, hence the check before
        // its flag is read. Cleared land must stay off, or a load would bring it back.
        land.Owner().SetActive(shown && !(land.HasState() && land.IsCleared()));
    };
    show(*preUnlock, !InternalState().showingPostUnlock);
    show(*postUnlock, InternalState().showingPostUnlock);
}

void TapToClearSwitch::OnUpdate() {
    // Once neither piece stands, there is nothing left to switch.
    if (!preUnlock->Owner().IsActiveSelf() && !postUnlock->Owner().IsActiveSelf())
        return Owner().SetActive(false);
    // Until the level is set up there is no ground to block, and nobody knows what can be reached.
    if (InternalState().showingPostUnlock || !GameLevel::Current() || !preUnlock->PreReqsMet())
        return;
    // In this order, so that the land is never open in between.
    postUnlock->ResetSelf();
    preUnlock->Retire();
    InternalState().showingPostUnlock = true;
    NotifyStateChanged();
}
