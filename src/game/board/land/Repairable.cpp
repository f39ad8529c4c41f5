/*
 * Turns a board item into another, or clears it away, in exchange for pantry items and perhaps a
 * wait. A tap goes through DidTapItemUi to Deliver, which takes the cost and starts the saved
 * clock, and then BeginRepair either finishes at once or shows a timer, after which a further tap
 * finishes. DoRepair removes the item, adds its replacement, spreads to like neighbours and may
 * unlock a level. Adjacent items with repairAdjacent share one group list, so that one member can
 * show the cost for all.
 */
#include "game/board/land/Repairable.h"

#include "core/containers/Ranges.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "game/board/behaviours/DesignWindow.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/wallet/Reward.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/notifications/QueuedNotification.h"
#include "game/foundation/scenes/LevelUnlockManager.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/kitchen/characters/Tarnia.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"
#include "game/kitchen/travel/ExpeditionMenu.h"
#include "game/kitchen/trucks/TruckUnlockSequence.h"
#include "game/menus/UIManager.h"
#include "game/menus/overlays/InteractionCostUI.h"
#include "game/menus/overlays/UIScript.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/compendium/CompendiumMenu.h"

DESCRIBE_SAVED(RepairableState)
    .Field("startWithUI", &RepairableState::startWithUI)
    .Field("notification", &RepairableState::notification)
    .Field("repairStartTime", &RepairableState::repairStartTime)
    .Field("isRepairing", &RepairableState::isRepairing);

DESCRIBE(Repairable)
    .Field("requiredItem", &Repairable::requiredItem)
    .Field("requiredItemCount", &Repairable::requiredItemCount)
    .Field("repairedItem", &Repairable::repairedItem)
    .Field("requiredDiscoveredItem", &Repairable::requiredDiscoveredItem)
    .Field("repairAdjacent", &Repairable::repairAdjacent)
    .Field("repairAdjacentOtherItems", &Repairable::repairAdjacentOtherItems)
    .Field("repairAdjacentDelay", &Repairable::repairAdjacentDelay)
    .Field("clickText", &Repairable::clickText)
    .Field("customRepairVerb", &Repairable::customRepairVerb)
    .Field("unlockLevel", &Repairable::unlockLevel)
    .Field("startWithUI", &Repairable::startWithUI)
    .Field("effectOnInteract", &Repairable::effectOnInteract)
    .Field("repairTimeHMS", &Repairable::repairTimeHMS)
    .Field("disableExpediting", &Repairable::disableExpediting)
    .Method("DoRepair", &Repairable::DoRepair);

GameStatic<Event<Repairable&>> Repairable::Repaired;

namespace {

constexpr const char* AnalyticsSource = "Repairable";
constexpr float SecondsBetweenIcons = 0.1f;
constexpr float UnreachablePenalty = 1000;

// Counts steps along the grid without diagonals: from (1, 2) to (4, 0) is 3 + 2 = 5.
int Steps(Vector2Int from, Vector2Int to) {
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

void ShowHint(const std::string& text, const Ref<BaseItemScript>& item) {
    // The callback keeps its own copy of the item, because it runs on a later tap, when the
    // caller's reference may be gone.
    AppInterface::UIManager->SpawnFadingAlertLabel(text, item->Icon(), [item] {
        AppInterface::UIManager->ShowCompendiumMenu(/*backCloses=*/true)->ScrollToItem(*item);
    });
}

} // namespace

std::string Repairable::Verb() const {
    if (!customRepairVerb.empty())
        return customRepairVerb;
    return repairedItem ? "Repair" : "Clear";
}

// Follows the repairs to the end of the line and gives null if the last of them only clears. The
// set stops a loop: if B repairs to A and A back to B, the walk from B ends at B.
BaseItemScript* Repairable::FinalRepairedItem() const {
    OrderedSet<BaseItemScript*> seen;
    BaseItemScript* item = repairedItem;
    while (item && seen.Add(item) && item->GetComponent<Repairable>())
        item = item->GetComponent<Repairable>()->repairedItem;
    return item;
}

// Falls below zero once the time is over: a repair of 30 minutes begun 40 minutes ago gives minus
// 10. Callers must test for zero or less.
TimeSpan Repairable::TimeRemaining() const {
    return InternalState().repairStartTime + TotalTime() - GameTime::Now();
}

// Moves the start back by the whole duration, so that no time remains. It does not carry out the
// repair itself.
void Repairable::CompleteNow() {
    InternalState().repairStartTime = GameTime::Now() - TotalTime();
    NotifyStateChanged();
}

void Repairable::LoadDefaultState() {
    WithRecord::LoadDefaultState();
    InternalState().startWithUI = startWithUI;
    NotifyStateChanged();
}

void Repairable::LoadState(const Value& loadedState) {
    WithRecord::LoadState(loadedState);
    // Here the saved value overrides the field, while LoadDefaultState goes the other way and
    // copies the field into a new record.
    startWithUI = InternalState().startWithUI;
}

void Repairable::OnStart() {
    // The steps below need the level's ground and world, so an item outside a level switches this
    // component off.
    if (!BaseItem()->Level())
        return SetEnabled(false);
    if (InternalState().isRepairing)
        ShowTimer();
    // The first member of a group to start gathers the others and gives them the shared list, so
    // they find it set and do not form a group again.
    if (!repairAdjacent)
        SpawnUI();
    else if (!_group)
        FormGroup();
}

// Matches by item id, either this item's own or one in its list of other items. The list of this
// object decides, not that of the neighbour.
std::vector<Repairable*> Repairable::LikeNeighbours(const GameLevel& level, Vector2Int cell) const {
    const auto isLike = [&](int id) {
        return id == BaseItem()->uniqueId || std::ranges::any_of(repairAdjacentOtherItems, [&](const auto& other) {
                   return other && other->uniqueId == id;
               });
    };
    std::vector<Repairable*> neighbours;
    for (const Vector2Int offset : GridUtil::AllNeighbors) {
        const BaseItemScript* item = level.Ground()->GetItemInPosition(cell + offset);
        if (Repairable* neighbour = item && isLike(item->uniqueId) ? item->GetComponent<Repairable>() : nullptr)
            neighbours.push_back(neighbour);
    }
    return neighbours;
}

// Spreads from neighbour to neighbour until no new member turns up. The check on the list ends the
// recursion, as neighbours lead back to each other. The search stays on the object that began it,
// so its list of other items holds for the whole group.
void Repairable::AddToGroup(Repairable& member) {
    if (Contains(*_group, &member))
        return;
    _group->emplace_back(member);
    // The members share one list rather than copies, so a member that leaves is gone for all of
    // them.
    member._group = _group;
    for (Repairable* neighbour : LikeNeighbours(*BaseItem()->Level(), member.BaseItem()->GetGridPoint()))
        AddToGroup(*neighbour);
}

void Repairable::FormGroup() {
    _group = std::make_shared<Group>();
    AddToGroup(*this);

    Vector2Int low = BaseItem()->GetGridPoint();
    Vector2Int high = low + 1;
    for (const Ref<Repairable>& member : *_group) {
        low = glm::min(low, member->BaseItem()->GetGridPoint());
        high = glm::max(high, member->BaseItem()->GetGridPoint());
    }
    // The middle of the bounds: corners (2, 2) and (4, 6) give (3, 4).
    const Vector2Int centre{Maths::RoundToInt((low.x + high.x) / 2.0), Maths::RoundToInt((low.y + high.y) / 2.0)};
    // Picks the member with the highest score, and on a tie the one gathered first. The list holds
    // at least this object, which the search for a maximum needs.
    std::ranges::max(*_group, {}, [&](const Ref<Repairable>& member) {
        return member->OverlayScore(centre);
    })->SpawnUI();
}

// Higher is better, and startWithUI beats any distance. A reachable cell 3 steps from the cook and
// 1 from the centre scores -3 - 2 = -5; an unreachable one there scores -1005, so it wins only
// when no reachable cell is near that.
float Repairable::OverlayScore(Vector2Int groupCentre) const {
    if (startWithUI)
        return Maths::Infinity;
    const Vector2Int cell = BaseItem()->GetGridPoint();
    const int fromCook = Tarnia::instance() ? Steps(cell, Tarnia::instance()->BaseItem()->GetGridPoint()) : 0;
    const bool reachable = BaseItem()->Level()->World()->ReachableNodes().Contains(cell);
    return static_cast<float>(-fromCook - 2 * Steps(cell, groupCentre)) - (reachable ? 0 : UnreachablePenalty);
}

void Repairable::SpawnUI() {
    if (InternalState().isRepairing || !requiredItem)
        return;
    BaseItem()->UI()->ShowItemCostUI(*requiredItem, requiredItemCount);
    InteractionCostUI& overlay = *BaseItem()->UI()->CostUIInstance;
    if (requiredDiscoveredItem)
        overlay.SetDiscoveredItemRequirement(requiredDiscoveredItem);
    overlay.SetActionText(Verb());
    // Starts hidden; OnUpdate shows it once the item is out of the shade and design mode is off.
    overlay.Owner().SetActive(false);
}

void Repairable::ShowTimer() {
    BaseItem()->UI()->HideCostUI();
    BaseItem()->UI()->ShowProgressUI(true, this, repairedItem ? repairedItem : BaseItem());
}

void Repairable::OnUpdate() {
    const InteractionCostUI* overlay = BaseItem()->UI()->CostUIInstance;
    if (!overlay)
        return;
    const bool shown = !DesignWindow::IsDesignMode && !BaseItem()->IsItemShaded();
    overlay->Owner().SetActive(shown);
    // The notification is part of the saved state, so a valid one keeps this from scheduling again
    // on every update.
    if (shown && !InternalState().notification.IsValid())
        ScheduleNotification();
}

void Repairable::ScheduleNotification() {
    QueuedNotification ready;
    ready.text = Format("{0} is ready to {1}!", BaseItem()->displayName, Strings::ToLower(Verb()));
    ready.requiredItemId = requiredItem->uniqueId;
    ready.requiredItemCount = requiredItemCount;
    ready.requiredDiscoveredItemId = requiredDiscoveredItem ? requiredDiscoveredItem->uniqueId : -1;
    ready.targetLevel = BaseItem()->Level()->unlockId;
    ready.targetItemInstance = BaseItem()->instanceID;
    ready.targetItemPrefab = BaseItem()->uniqueId;
    InternalState().notification.Schedule(std::move(ready));
    NotifyStateChanged();
}

void Repairable::DidTapItemUi() {
    if (!requiredItem)
        return;
    BaseItem()->Level()->World()->SetSelectedItem(BaseItem());
    if (InternalState().isRepairing) {
        // Deliver marks the repair as running while the icons are still on their way and no timer
        // is shown yet. Without the check for the timer, a tap in that time could finish a repair
        // of zero length early.
        if (BaseItem()->UI()->ProgressTimerUIInstance && TimeRemaining() <= TimeSpan())
            DoRepairDirect();
        return;
    }
    if (requiredDiscoveredItem && !requiredDiscoveredItem->IsDiscovered())
        return ShowHint("Need to unlock:", requiredDiscoveredItem);

    TakeOverlay();
    if (requiredItem->StoredQuantity() >= requiredItemCount)
        Deliver();
    else
        Guide();
}

// Moves the cost display to this member: the rest of the group hides its own before a new one is
// made here. Without a group there is nothing to hide.
void Repairable::TakeOverlay() {
    if (BaseItem()->UI()->CostUIInstance)
        return;
    for (const Ref<Repairable>& member : _group ? *_group : Group()) {
        if (member)
            member->BaseItem()->UI()->HideCostUI();
    }
    SpawnUI();
}

void Repairable::Deliver() {
    AppInterface::StoredItemManager->RemoveItemID(requiredItem->uniqueId, requiredItemCount);
    BaseItem()->Level()->World()->SetSelectedItem(nullptr);
    BaseItem()->UI()->HideCostUI();
    // The state is stored right after the cost is taken and before the icons fly. If the level
    // closes meanwhile, OnStart finds the repair running and shows its timer, and the cost is not
    // asked again.
    InternalState().isRepairing = true;
    InternalState().repairStartTime = GameTime::Now();
    NotifyStateChanged();
    CustomEvents::LogItemSpent(AnalyticsSource, requiredItem, BaseItem().Get(), requiredItemCount);
    AppInterface::UIManager->DeliverFromPantry(Owner(), *requiredItem, requiredItemCount, SecondsBetweenIcons,
                                               Weak(this, &Repairable::BeginRepair));
}

void Repairable::Guide() const {
    const OrderStatusInfo status = AppInterface::OrderStatusManager->GetOrderStatus(*requiredItem, requiredItemCount);
    // A negative instance means there is no appliance to go to, so the hint names the item
    // instead.
    if (status.applianceInstance < 0)
        return ShowHint(clickText, requiredItem);
    AppInterface::UIManager->CloseAllNonOverlayWindows();
    OrderStatusInfo::GoToAppliance(status);
}

void Repairable::BeginRepair() {
    TotalTime() == TimeSpan() ? DoRepairDirect() : ShowTimer();
}

void Repairable::DoRepairDirect() {
    if (effectOnInteract)
        Instantiate(effectOnInteract, {Owner().Position(), Owner().Rotation()});
    DoRepair();
}

void Repairable::DoRepair() {
    // Two neighbours can both schedule this item, and the second call must neither raise the event
    // nor place a replacement again.
    if (std::exchange(_isRepaired, true))
        return;
    SoundManager::Play(&SoundManager::MergeSuccess);
    Repaired.Raise(*this);
    const Ref<GameLevel> level = BaseItem()->Level();
    if (!level)
        return;

    // The cell and the turn are read while the item is still on the board, since the replacement
    // and the neighbour search need them after it is destroyed.
    const Vector2Int cell = BaseItem()->GetGridPoint();
    const float turn = BaseItem()->Renderer()->ModelRotation();
    if (_group)
        RemoveFirst(*_group, this);
    InternalState().notification.Clear();
    BaseItem()->DestroySelf(/*isPermanent=*/true, /*shouldPlayVFX=*/true);

    if (repairedItem)
        Replace(*level, cell, turn);
    // Each neighbour runs its own DoRepair, so the effect travels outwards if they have
    // repairAdjacent too: with a delay of 0.2 seconds, an item three steps away follows after
    // about 0.6.
    for (Repairable* neighbour : repairAdjacent ? LikeNeighbours(*level, cell) : std::vector<Repairable*>())
        neighbour->CallAfter(repairAdjacentDelay, [neighbour] { neighbour->DoRepair(); });
    UnlockLevel();
}

void Repairable::Replace(const GameLevel& level, Vector2Int cell, float turn) {
    if (const BaseItemScript* item = level.World()->AddItem(repairedItem->uniqueId, cell))
        item->Renderer()->SetModelRotation(turn);
    CustomEvents::LogItemGained(AnalyticsSource, BaseItem(), repairedItem, 1);

    const auto* appliance = repairedItem->GetComponent<ApplianceScript>();
    if (!appliance)
        return;
    // A food truck plays the level's unlock sequence in place of the celebration window, if the
    // level has one.
    if (appliance->isFoodTruck && level.truckUnlockSequence) {
        level.truckUnlockSequence->Play();
    } else {
        AppInterface::UIManager->ShowCelebrationMenu(appliance->isFoodTruck ? "New Food Truck!" : "Building Repaired",
                                                     repairedItem->Icon(), 0, appliance->energyReward,
                                                     appliance->gemReward, appliance->goldReward, appliance->expReward);
    }
    AppInterface::RecipeUnlockManager->RefreshUnlockedRecipes(appliance);
    const Reward reward{.goldAmount = appliance->goldReward,
                        .gemsAmount = appliance->gemReward,
                        .energyAmount = appliance->energyReward};
    reward.LogGranted(Format("{0}_{1}", AnalyticsSource, Owner().Name()), BaseItem());
}

void Repairable::UnlockLevel() const {
    // A level that is already open is not unlocked or announced a second time.
    if (!unlockLevel || AppInterface::LevelUnlockManager->IsLevelUnlocked(unlockLevel->unlockId))
        return;
    if (_group && std::ranges::count_if(*_group, [](const Ref<Repairable>& member) { return member != nullptr; }) > 1)
        return;
    AppInterface::LevelUnlockManager->UnlockLevel(*unlockLevel);
    AppInterface::UIManager->ShowExpeditionMenu()->ShowLevelUnlocked(unlockLevel->unlockId);
}
