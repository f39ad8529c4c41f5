/*
 * Lets a board item be used by tapping it, for an energy price, until its uses run out and it
 * destroys itself. A tap enters at DidTapItemUi, which shows the price, refuses with a reason or
 * goes on to DoConsume; that spends the energy and lets the cook work first if there is one.
 * TryCollect then pays out through DropRewards and counts the use if nothing was left over. The
 * public amounts and itemsOnConsume hold what the current use still owes. They are mirrored into
 * the saved record, so a payout that ran out of room resumes with the rest.
 */
#include "game/board/behaviours/Consumable.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/board/behaviours/Decoration.h"
#include "game/board/behaviours/DesignWindow.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/energy/EnergyReadout.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/util/Common.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/characters/Tarnia.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/debug/DebugMenuScript.h"
#include "game/menus/hud/GameOverlayHudMenu.h"
#include "game/menus/overlays/ClearProgressBar.h"
#include "game/menus/overlays/InteractionCostUI.h"
#include "game/menus/overlays/UIScript.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE_SAVED(ConsumableState)
    .Field("dropItemIDs", &ConsumableState::dropItemIDs)
    .Field("usesSoFar", &ConsumableState::usesSoFar)
    .Field("readyToCollect", &ConsumableState::readyToCollect)
    .Field("energyOnConsume", &ConsumableState::energyOnConsume)
    .Field("goldOnConsume", &ConsumableState::goldOnConsume)
    .Field("gemsOnConsume", &ConsumableState::gemsOnConsume)
    .Field("expOnConsume", &ConsumableState::expOnConsume);

DESCRIBE(ConsumableStage)
    .Field("energyToConsume", &ConsumableStage::energyToConsume)
    .Field("itemsOnConsume", &ConsumableStage::itemsOnConsume);

DESCRIBE(Consumable)
    .Field("goldOnConsume", &Consumable::goldOnConsume)
    .Field("gemsOnConsume", &Consumable::gemsOnConsume)
    .Field("expOnConsume", &Consumable::expOnConsume)
    .Field("energyOnConsume", &Consumable::energyOnConsume)
    .Field("energyToConsume", &Consumable::energyToConsume)
    .Field("itemsOnConsume", &Consumable::itemsOnConsume)
    .Field("consumableCountdown", &Consumable::consumableCountdown)
    .Field("useTarniaToConsume", &Consumable::useTarniaToConsume)
    .Field("tarniaConsumeTime", &Consumable::tarniaConsumeTime)
    .Field("numberOfUses", &Consumable::numberOfUses)
    .Field("subsequentStages", &Consumable::subsequentStages)
    .Field("progressUIStandalone", &Consumable::progressUIStandalone)
    .Field("spawnItemDoobers", &Consumable::spawnItemDoobers)
    .Field("itemPreviewAttach", &Consumable::itemPreviewAttach)
    .Field("showInObtaining", &Consumable::showInObtaining)
    .Method("Collect", &Consumable::Collect);

GameStatic<Event<Consumable&>> Consumable::Cleared;

namespace {

constexpr const char* AnalyticsSource = "Consumable";
// Refuse recognises this refusal and the next by comparing text, so CanConsume and RefusalForRoom
// have to pass these constants on unchanged.
constexpr const char* OutOfEnergy = "Insufficient energy to clear.";
/// Never shown: it stands for the storage-full question.
constexpr const char* StorageFull = "storage";
constexpr float SecondsBetweenDrops = 0.3f;
constexpr float DropIconScale = 4;
constexpr float DropEffectSeconds = 5;

// Fractions of a second are cut off. An int has room for this count until the year 2068.
int SecondsSince2000() {
    return static_cast<int>((GameTime::Now() - DateTime::Utc(2000, 1, 1)).TotalSeconds());
}

bool IsDecoration(const Ref<BaseItemScript>& item) {
    return item && item->GetComponent<Decoration>();
}

// Judges one item on its own. Two items that each pass may still not fit together, which is why
// RefusalForRoom asks HasRoomForAllItems about the whole set.
bool FitsInPantry(const Ref<BaseItemScript>& item) {
    const ItemStorageCategoryLimit* limit = StoredItemManager::LimitOf(item);
    return !limit || AppInterface::StoredItemManager->GetEmptySpaceForCategory(*limit) > 0;
}

void Place(BaseItemScript& cook, Vector2Int cell) {
    cook.SetGridPoint(cell, /*shouldUpdateGround=*/true);
    cook.Renderer()->ResetRenderQuadsPosition(/*resetRotation=*/false);
}

} // namespace

void Consumable::LoadDefaultState() {
    WithRecord::LoadDefaultState();
    StoreDrops();
    NotifyStateChanged();
    CreatePreview();
}

// The record overrides the amounts set on the component, so a currency that was already paid comes
// back as zero and is not paid again.
void Consumable::LoadState(const Value& loadedState) {
    WithRecord::LoadState(loadedState);
    const ConsumableState& state = InternalState();
    goldOnConsume = state.goldOnConsume;
    gemsOnConsume = state.gemsOnConsume;
    expOnConsume = state.expOnConsume;
    energyOnConsume = state.energyOnConsume;

    itemsOnConsume.clear();
    for (const int id : state.dropItemIDs) {
        if (BaseItemScript* item = ItemFactory::GetPrefabBaseItem(id))
            itemsOnConsume.emplace_back(item);
    }
    // After at least one use, an empty saved list means that the last use dropped everything, so
    // the stage supplies the items. A list with ids is the remainder of an unfinished use and wins
    // over the stage. Before the first use there is no stage, and an empty list stays empty.
    if (const ConsumableStage* stage = CurrentStage()) {
        energyToConsume = stage->energyToConsume;
        if (state.dropItemIDs.empty())
            itemsOnConsume = stage->itemsOnConsume;
    }
    CreatePreview();
}

// Copies the amounts into the record before the base class handles the change. The drops are left
// out on purpose: StoreDrops alone writes them, and TryCollect relies on the list staying empty
// once it has moved on to the next stage.
void Consumable::NotifyStateChanged() {
    ConsumableState& state = InternalState();
    state.goldOnConsume = goldOnConsume;
    state.gemsOnConsume = gemsOnConsume;
    state.expOnConsume = expOnConsume;
    state.energyOnConsume = energyOnConsume;
    WithRecord::NotifyStateChanged();
}

void Consumable::StoreDrops() {
    InternalState().dropItemIDs.clear();
    for (const Ref<BaseItemScript>& item : itemsOnConsume) {
        if (item)
            InternalState().dropItemIDs.push_back(item->uniqueId);
    }
}

void Consumable::SetItemsToDrop(std::vector<Ref<BaseItemScript>> items) {
    itemsOnConsume = std::move(items);
    StoreDrops();
    NotifyStateChanged();
    CreatePreview();
}

const ConsumableStage* Consumable::CurrentStage() const {
    if (InternalState().usesSoFar <= 0 || subsequentStages.empty())
        return nullptr;
    // The first use is described by the component itself, so stage 0 belongs to the second. With
    // two stages, one use so far gives index 0, two give index 1, and five are capped to index 1
    // again.
    return &subsequentStages[std::min(InternalState().usesSoFar, CountOf(subsequentStages)) - 1];
}

void Consumable::CreatePreview() {
    if (!itemPreviewAttach || itemsOnConsume.empty())
        return;
    TransformUtil::DestroyChildren(*itemPreviewAttach);
    itemsOnConsume.front()->InstantiateModel(itemPreviewAttach);
}

void Consumable::SetCountdown(int seconds) {
    consumableCountdown = seconds;
    _consumableTimestamp = seconds + SecondsSince2000();
}

// Zero or less means that there is no wait. The timestamp starts at -1, so an item that was never
// given a countdown is ready at once.
int Consumable::GetRemainingSeconds() const {
    return _consumableTimestamp - SecondsSince2000();
}

void Consumable::OnEnabled() {
    // Selecting something else withdraws the price, so the next tap on this item shows it again
    // before anything is spent.
    WorldManager::SelectedItemChanged.Subscribe(this, [this](BaseItemScript*, BaseItemScript* selected) {
        if (selected != BaseItem())
            SetShowUI(false);
    });
    SetShowUI(false);
}

void Consumable::OnDisabled() {
    WorldManager::SelectedItemChanged.Unsubscribe(this);
}

void Consumable::OnStart() {
    if (!progressUIStandalone || !BaseItem()->Level())
        return;
    _progressUI = BaseItem()->UI()->ShowUI(progressUIStandalone);
    _progressUI->SetFillAmount(UsesLeft(), numberOfUses);
    // SetShowUI does nothing when the state is unchanged. Setting the flag first forces the next
    // call through, which gives the new bar its proper visibility.
    _isShowingUI = true;
    SetShowUI(false);
}

void Consumable::OnUpdate() {
    if (_isShowingUI && DesignWindow::IsDesignMode)
        SetShowUI(false);
}

// The price overlay and the standalone bar take turns: the bar shows only while the price is
// hidden, the item is not shaded and at least one use is done. A shaded item asked to show its
// price keeps the flag false. Items that cost nothing skip all of this.
void Consumable::SetShowUI(bool show) {
    if (show == _isShowingUI || energyToConsume == 0)
        return;
    const bool shaded = BaseItem()->IsItemShaded();
    _isShowingUI = show && !shaded;
    if (_progressUI)
        _progressUI->Owner().SetActive(!shaded && !show && InternalState().usesSoFar > 0);
    if (_isShowingUI)
        BaseItem()->UI()->ShowEnergyCostUI(energyToConsume, 0, UsesLeft(), numberOfUses);
    else
        BaseItem()->UI()->HideCostUI();
}

// Energy is checked first, then room, then the wait, and the first failure becomes the reason.
// While the cook is working the answer is false and the reason is left untouched.
bool Consumable::CanConsume(std::string* reason) const {
    if (_isConsuming)
        return false;
    std::string refusal =
        AppInterface::EnergyManager->CurrentEnergy() < energyToConsume ? OutOfEnergy : RefusalForRoom();
    if (refusal.empty() && GetRemainingSeconds() > 0)
        refusal = Format("Wait {0:F1} more seconds.", GetRemainingSeconds());
    if (reason)
        *reason = refusal;
    return refusal.empty();
}

std::string Consumable::RefusalForRoom() const {
    if (itemsOnConsume.empty())
        return {};
    std::vector<Ref<BaseItemScript>> decorations;
    std::ranges::copy_if(itemsOnConsume, std::back_inserter(decorations), IsDecoration);
    const int freeCells = BaseItem()->Level()->Ground()->GetNumFreeSpaces();

    // A chest opens as long as anything fits, and keeps the rest.
    if (energyToConsume == 0 && numberOfUses == 1)
        return freeCells > 0 || std::ranges::any_of(decorations, FitsInPantry) ? "" : "Not enough room for any items!";
    // Decorations go to the pantry and need no cell. Five drops with two decorations among them
    // and one free cell give 5 - 2 - 1 = 2 more spaces to free.
    if (const int needed = CountOf(itemsOnConsume) - CountOf(decorations) - freeCells; needed > 0)
        return Format("Not enough room! Free up {0} more spaces.", needed);
    return AppInterface::StoredItemManager->HasRoomForAllItems(decorations) ? "" : StorageFull;
}

// A use with a price takes two taps: the first shows the price, the second spends it. A free one
// starts on the first tap. On a shaded item the price flag does not get set, so further taps end
// in the same branch instead of spending energy.
void Consumable::DidTapItemUi() {
    BaseItem()->Level()->World()->SetSelectedItem(BaseItem());
    if (_isConsuming)
        return;

    if (DebugMenuScript::Instance && DebugMenuScript::Instance->IsFastMode()) {
        // Fast mode skips the price display, the wait and the cook, and repeats uses until they or
        // the energy run out. A payout that leaves something over ends the loop.
        while (UsesLeft() > 0 && AppInterface::EnergyManager->CurrentEnergy() >= energyToConsume) {
            SpendEnergy();
            if (!TryCollect())
                return;
        }
    } else if (energyToConsume > 0 && !_isShowingUI) {
        SetShowUI(true);
    } else if (std::string reason; CanConsume(&reason)) {
        DoConsume();
    } else {
        Refuse(reason);
    }
}

void Consumable::Refuse(const std::string& reason) const {
    if (reason == OutOfEnergy)
        AppInterface::UIManager->ActiveGameOverlayHudMenu()->EnergyReadout->ShowOutOfEnergy();
    else if (reason == StorageFull)
        StoredItemManager::ShowStorageFullQuestion();
    else
        AppInterface::UIManager->SpawnFadingAlertLabel(reason);
}

void Consumable::SpendEnergy() {
    if (energyToConsume == 0)
        return;
    AppInterface::EnergyManager->ConsumeEnergy(energyToConsume);
    CustomEvents::LogCurrencySpent(AnalyticsSource, BaseItem().Get(), Common::energyCurrency, energyToConsume);
}

// The energy is gone before the cook is looked for, so a missing cook or the lack of a free spot
// still leads to a collection, just without the work.
void Consumable::DoConsume() {
    SpendEnergy();
    const Ref<Tarnia> cook = useTarniaToConsume ? Tarnia::instance() : nullptr;
    if (!cook)
        return Collect();

    const BaseItemScript& worker = *cook->BaseItem();
    std::optional<Vector2Int> spot = worker.GetGridPoint();
    // The larger of the two axis distances counts, so a diagonal neighbour is near enough. From
    // (4,6) to (5,5) it is 1 and the cook stays; from (3,5) it is 2 and a free cell near the item
    // is sought.
    if (const Vector2Int distance = glm::abs(BaseItem()->GetGridPoint() - *spot); std::max(distance.x, distance.y) >= 2)
        spot = BaseItem()->Level()->Ground()->GetFreePositionForItemNearPosition(
            BaseItem()->GetGridPoint(), worker.gridSize, worker.placeableGroundTypes, worker.instanceID);
    if (!spot)
        return Collect();

    if (InteractionCostUI* overlay = BaseItem()->UI()->CostUIInstance)
        overlay->BounceButton();
    // Blocks further taps and CanConsume until the work ends, so one payment cannot start two
    // collections. Both ways of finishing below must clear it.
    _isConsuming = true;
    cook->StartActionCoroutine(WorkWithCook(cook, *spot), Weak(this, [this, cook] {
                                   _isConsuming = false;
                                   Collect();
                                   cook->StopAction();
                               }));
}

// The cook owns this routine, so it may outlive the consumable.
Routine Consumable::WorkWithCook(Ref<Tarnia> cook, Vector2Int spot) {
    // The reference is tested after the wait, before any member is touched. The cell is also read
    // now, because the last use destroys the item.
    const Ref<Consumable> self = this;
    const Vector2Int ownCell = BaseItem()->GetGridPoint();
    // The action that this one cut short may have dropped something on the spot.
    if (const BaseItemScript* there = BaseItem()->Level()->Ground()->GetItemInPosition(spot); !there)
        Place(*cook->BaseItem(), spot);
    cook->BaseItem()->LookAt(*BaseItem());
    cook->StartAction();
    co_await WaitSeconds(tarniaConsumeTime);

    cook->StopAction();
    // Once the item is used up, the cook steps onto the cell that it freed, unless the player is
    // dragging the cook or the cell does not suit.
    if (self) {
        _isConsuming = false;
        if (TryCollect() && UsesLeft() <= 0 && !cook->BaseItem()->IsBeingDragged() &&
            cook->BaseItem()->IsPositionValid(ownCell))
            Place(*cook->BaseItem(), ownCell);
    }
    // Stays outside the check, so that the cook is released even when the consumable has gone.
    cook->ActionCoroutineFinished();
}

// Returns true only if the use was counted. With drops left over the count stays put, and the next
// collection continues the same use.
bool Consumable::TryCollect() {
    // It may have been taken off the board while the cook worked.
    if (!BaseItem()->Level())
        return false;
    const bool droppedAll = DropRewards();
    SoundManager::Play(&SoundManager::Collect);
    if (!droppedAll)
        return false;

    ++InternalState().usesSoFar;
    if (UsesLeft() <= 0) {
        BaseItem()->Level()->World()->SetSelectedItem(nullptr);
        BaseItem()->DestroySelf(/*isPermanent=*/true, /*shouldPlayVFX=*/true);
        return true;
    }

    // The new items are not passed to StoreDrops. The saved list stays empty, which tells
    // LoadState to take them from the stage.
    if (const ConsumableStage* stage = CurrentStage()) {
        energyToConsume = stage->energyToConsume;
        itemsOnConsume = stage->itemsOnConsume;
    }
    NotifyStateChanged();
    if (_progressUI)
        _progressUI->SetFillAmount(UsesLeft(), numberOfUses);
    if (InteractionCostUI* overlay = BaseItem()->UI()->CostUIInstance)
        overlay->PopulateEnergy(energyToConsume, 0, UsesLeft(), numberOfUses);
    return true;
}

bool Consumable::DropRewards() {
    float delay = DropCurrencies();
    // Taking the list out first lets refused drops be put back while looping. The original entry
    // is kept rather than the resolved one, so a placeholder is resolved anew next time. An entry
    // that resolves to nothing is discarded.
    for (const Ref<BaseItemScript>& drop : std::exchange(itemsOnConsume, {})) {
        BaseItemScript* item = ItemFactory::ResolvePlaceholders(drop);
        if (item && !Drop(*item, delay))
            itemsOnConsume.push_back(drop);
        else
            delay += SecondsBetweenDrops;
    }

    StoreDrops();
    // Raised before TryCollect counts the use, so listeners still see the old usesSoFar.
    if (itemsOnConsume.empty())
        Cleared.Raise(*this);
    NotifyStateChanged();
    return itemsOnConsume.empty();
}

// Each spawn returns the delay for the next, so the currencies follow one another, and the items
// start after them.
float Consumable::DropCurrencies() {
    struct Currency {
        int& amount;
        const char* key;
        float (UIManager::*spawn)(Vector3, float, int, bool);
    };
    const Currency currencies[] = {
        {goldOnConsume, Common::goldCurrency, &UIManager::SpawnCoinDoobers},
        {gemsOnConsume, Common::gemCurrency, &UIManager::SpawnGemDoobers},
        {expOnConsume, Common::expCurrency, &UIManager::SpawnExpDoobers},
        {energyOnConsume, Common::energyCurrency, &UIManager::SpawnEnergyDoobers},
    };

    float delay = 0;
    for (const Currency& currency : currencies) {
        if (currency.amount == 0)
            continue;
        delay = ((*AppInterface::UIManager).*currency.spawn)(Owner().Position(), delay, currency.amount, false);
        // The amount is a reference to the member, so this zeroes what is owed, and a repeated
        // collection of the same use does not pay it twice.
        CustomEvents::LogCurrencyGained(AnalyticsSource, BaseItem(), currency.key, std::exchange(currency.amount, 0));
    }
    return delay;
}

// False means that there was no room and the drop should be kept for later.
bool Consumable::Drop(BaseItemScript& item, float delay) {
    const Vector3 from = Owner().Position();
    if (IsDecoration(item)) {
        if (!FitsInPantry(item))
            return false;
        AppInterface::UIManager->SpawnItemDooberToPantry(from, item, delay);
        AppInterface::StoredItemManager->AddItemID(item.uniqueId, 1);
        return true;
    }

    const GameLevel& level = *BaseItem()->Level();
    const std::optional<Vector2Int> cell = level.Ground()->GetFreePositionForItemNearPosition(
        BaseItem()->GetGridPoint(), item.gridSize, item.placeableGroundTypes);
    if (!cell)
        return false;
    // If the world adds nothing, the drop still counts as done and is not tried again.
    const BaseItemScript* dropped = level.World()->AddItem(item.uniqueId, cell);
    if (!dropped)
        return true;

    BaseItemRendererScript* view = dropped->Renderer();
    if (spawnItemDoobers) {
        // The item already stands in its cell, so it is hidden until the flying icon lands. Weak
        // covers a view that is gone by then.
        view->SetVisible(false);
        AppInterface::UIManager->SpawnDoober(from, &dropped->Owner(), delay, DropIconScale,
                                             Weak(view, [view] { view->SetVisible(true); }), dropped->Icon(),
                                             /*fromUI=*/false, /*toUI=*/false);
    } else {
        view->LerpViewFromPointOverTime(from, BaseItemScript::SlideSeconds);
    }
    view->SpawnTappableEffect();
    view->CallAfter(DropEffectSeconds, [view] { view->ClearEffect(); });
    return true;
}
