/*
 * Ripens charges against the game clock and hands them out as items, dust and gold. Each update
 * lets `Produce` turn elapsed cycles into ready charges; a tap, an expedite or the item's
 * permanent removal then goes through `Collect`, which delivers charge by charge and pays currency
 * for the whole batch. They share one saved record: the charges ready, the total collected and the
 * time the next cycle ends. When a limited producer has given its total, a harvest or the next
 * start begins the routine that takes it off the board.
 */
#include "game/kitchen/producers/Harvestable.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/util/Common.h"
#include "game/kitchen/pantry/Storable.h"
#include "game/kitchen/producers/ItemOutput.h"
#include "game/menus/UIManager.h"
#include "game/menus/overlays/ProgressTimerUI.h"
#include "game/menus/overlays/UIScript.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE_SAVED(HarvestableState)
    .Field("chargesReadyToCollect", &HarvestableState::chargesReadyToCollect)
    .Field("totalChargesCollected", &HarvestableState::totalChargesCollected)
    .Field("nextCollectionTimeUTC", &HarvestableState::nextCollectionTimeUTC);

DESCRIBE(Harvestable)
    .Field("tapItemProduction", &Harvestable::tapItemProduction)
    .Field("tapDustProduction", &Harvestable::tapDustProduction)
    .Field("tapGoldProduction", &Harvestable::tapGoldProduction)
    .Field("productionTimeHMS", &Harvestable::productionTimeHMS)
    .Field("maxCharges", &Harvestable::maxCharges)
    .Field("initialCharges", &Harvestable::initialCharges)
    .Field("chargesPerProductionCycle", &Harvestable::chargesPerProductionCycle)
    .Field("hasLimitedCharges", &Harvestable::hasLimitedCharges)
    .Field("totalChargesLimit", &Harvestable::totalChargesLimit)
    .Field("disableExpediting", &Harvestable::disableExpediting)
    .Field("harvestSpeed", &Harvestable::harvestSpeed)
    .Field("ignoresSpeedBoost", &Harvestable::ignoresSpeedBoost)
    .Field("tappableEffectPrefab", &Harvestable::tappableEffectPrefab)
    .Field("maxChargesFinishedEffectPrefab", &Harvestable::maxChargesFinishedEffectPrefab)
    .Field("maxChargesFinishedEffectDelaySeconds", &Harvestable::maxChargesFinishedEffectDelaySeconds)
    .Property("ChargesReadyToCollect", &Harvestable::ChargesReadyToCollect)
    .Property("TimeRemaining", &Harvestable::TimeRemaining)
    .Method("CompleteNow", &Harvestable::CompleteNow);

// Raised once for each collection that took at least one charge, not once per charge, and after
// the saved record has been updated. A collection on removal raises it too.
GameStatic<Event<Harvestable&>> Harvestable::Harvested;

namespace {

constexpr const char* AnalyticsSource = "Harvestable";
constexpr float ProductHighlightSeconds = 5;

/// Storable products draw the eye by themselves.
void HighlightBriefly(const BaseItemScript& product) {
    if (product.GetComponent<Storable>())
        return;
    BaseItemRendererScript& renderer = *product.Renderer();
    renderer.SpawnTappableEffect();
    renderer.CallAfter(ProductHighlightSeconds, [&renderer] { renderer.ClearEffect(); });
}

void AlertNoRoom() {
    AppInterface::UIManager->SpawnFadingAlertLabel("Free up more space to harvest!");
}

} // namespace

void Harvestable::OnCreated() {
    // Charges still waiting are not lost when the item is permanently destroyed: they are
    // collected as a removal, which sends products without a free cell to the overflow bubble.
    BaseItem()->DestroyingPermanent.Subscribe(this, [this] { Collect(Occasion::Removal); });
}

void Harvestable::OnStart() {
    // The game may have been left between the last harvest and the end of the expiry.
    if (HasState() && BaseItem()->Level())
        ExpireIfSpent();
}

void Harvestable::LoadState(const Value& loadedState) {
    // The record has to be loaded first, because the effect depends on its count of ready charges.
    RecordKeeper::LoadState(loadedState);
    ShowReadyEffect();
}

void Harvestable::LoadDefaultState() {
    RecordKeeper::LoadDefaultState();
    InternalState().chargesReadyToCollect = initialCharges;
    // The first cycle runs from now at full length, even if `initialCharges` already gives
    // something to collect.
    InternalState().nextCollectionTimeUTC = GameTime::Now() + ProductionTimeSpan();
    ShowReadyEffect();
}

void Harvestable::OnUpdate() {
    if (!HasState())
        return;
    Produce(GameTime::Now());
    // Checked on every update, not just after producing, so the effect also appears once a
    // greyed-out item is no longer grey or another effect has gone.
    ShowReadyEffect();
    // Progress stays visible only for a selected item that is still waiting; a ready charge closes
    // it.
    if (!BaseItem()->IsSelected() || ChargesReadyToCollect() > 0)
        BaseItem()->UI()->ShowProgressUI(false);
}

TimeSpan Harvestable::ProductionTimeSpan() const {
    const TimeSpan cycle(productionTimeHMS.x, productionTimeHMS.y, productionTimeHMS.z);
    // Speed 2 turns a cycle of 5 minutes into 2.5. The speed is read on each call, so a change
    // affects cycles scheduled afterwards, while an end time already stored stays as it is.
    const float speed = ignoresSpeedBoost ? 1 : harvestSpeed.Value();
    return TimeSpan::FromTicks(Maths::TruncateToInt64(static_cast<float>(cycle.Ticks()) / speed));
}

void Harvestable::SetNextCollectionTime(DateTime time) {
    InternalState().nextCollectionTimeUTC = time;
    NotifyStateChanged();
}

void Harvestable::SkipTime(TimeSpan time) {
    // Only the end time moves; the charges come with the next `Produce`. A skip longer than the
    // remaining wait can complete several cycles there.
    SetNextCollectionTime(NextCollectionTimeUTC() - time);
}

TimeSpan Harvestable::TimeRemaining() const {
    return NextCollectionTimeUTC() - GameTime::Now();
}

int Harvestable::UsesRemaining() const {
    // -1 stands for no limit. Otherwise this counts whole cycles: a limit of 10 with 4 collected
    // and 4 per cycle gives 6 / 4 = 1. Charges that are ready but not collected still count as
    // left.
    if (!hasLimitedCharges)
        return -1;
    const int chargesLeft = totalChargesLimit - InternalState().totalChargesCollected;
    return chargesPerProductionCycle == 0 ? 0 : chargesLeft / chargesPerProductionCycle;
}

int Harvestable::ChargeCap() const {
    // Near the end of a limited producer's life the remainder takes over: with `maxCharges` 5, a
    // limit of 12 and 10 collected, the cap is 2.
    return hasLimitedCharges ? std::min(maxCharges, totalChargesLimit - InternalState().totalChargesCollected)
                             : maxCharges;
}

bool Harvestable::IsSpent() const {
    return hasLimitedCharges && InternalState().totalChargesCollected >= totalChargesLimit;
}

// Catches up on all the cycles that ended since the last call, as after time away from the game.
// With cycles of 5 minutes, an end time of 12:00 and a clock at 12:12, it adds the cycles of
// 12:00, 12:05 and 12:10 and leaves 12:15 as the next end, if the cap allows three.
void Harvestable::Produce(DateTime now) {
    HarvestableState& state = InternalState();
    bool produced = false;
    while (now > state.nextCollectionTimeUTC && state.chargesReadyToCollect < ChargeCap() &&
           chargesPerProductionCycle > 0) {
        state.chargesReadyToCollect += chargesPerProductionCycle;
        // Counting from the old end time rather than from `now` keeps the part of the next cycle
        // that has already passed.
        state.nextCollectionTimeUTC = state.nextCollectionTimeUTC + ProductionTimeSpan();
        produced = true;
    }
    // The timer stands still while the producer is full.
    if (state.chargesReadyToCollect >= maxCharges) {
        // A cycle can overshoot: 4 ready plus 3 per cycle makes 7, which a `maxCharges` of 5 cuts
        // to 5.
        state.chargesReadyToCollect = maxCharges;
        state.nextCollectionTimeUTC = now + ProductionTimeSpan();
    }
    // Moving the timer of a full producer does not notify, since that happens on every update
    // while it stays full.
    if (produced)
        NotifyStateChanged();
}

void Harvestable::ShowReadyEffect() {
    BaseItemRendererScript& renderer = *BaseItem()->Renderer();
    // The check for a spawned effect keeps this from stacking a new copy on every update.
    if (ChargesReadyToCollect() > 0 && !renderer.GreyedOut() && !renderer.GetSpawnedEffect())
        renderer.SpawnEffect(tappableEffectPrefab);
}

void Harvestable::DidTapItemUi() {
    // A tap collects first, and a full board counts as handled too. Only with nothing ready does
    // it reach the timer: the first tap opens it, and a tap while it is open starts the expedite
    // if that is allowed.
    if (TryToCollect())
        return;
    const BaseItemScript& item = *BaseItem();
    if (ProgressTimerUI* timer = item.UI()->ProgressTimerUIInstance) {
        if (ExpeditingEnabled())
            timer->InitiateExpedite();
    } else if (!item.Level()->Ground()->IsAreaShaded(item.GetGridPoint())) {
        // One that gives only currency has no produce to show.
        item.UI()->ShowProgressUI(true, this, tapItemProduction ? tapItemProduction : BaseItem());
    }
}

void Harvestable::CompleteNow() {
    const DateTime now = GameTime::Now();
    // Bringing the end time to now completes the present cycle, and the following one is then
    // timed from this moment instead of the old end.
    SetNextCollectionTime(now);
    // A cycle is over only once its end has passed.
    Produce(now + TimeSpan::FromTicks(1));
    TryToCollect();
}

bool Harvestable::Collect(Occasion occasion) {
    if (!HasState() || ChargesReadyToCollect() <= 0)
        return false;

    HarvestableState& state = InternalState();
    int collected = 0;
    bool createdItems = false;
    // Charges are used up one by one, so a board that fills midway keeps the rest ready: with 5
    // ready and room for 3, 3 are collected and 2 wait for a later tap.
    while (state.chargesReadyToCollect > 0) {
        const Delivery delivery = DeliverProduct(occasion);
        if (delivery == Delivery::NoRoom)
            break;
        createdItems |= delivery == Delivery::Created;
        --state.chargesReadyToCollect;
        ++collected;
    }
    if (collected == 0) {
        // Nothing was picked: no harvest sound and no Harvested, which would count toward a quest's harvests; it
        // answers as the daily chest does on a full board.
        SoundManager::Play(&SoundManager::Tap1);
        AlertNoRoom();
        return true;
    }

    // A limited producer must count every charge, even one that gives only currency, because
    // `IsSpent` relies on this total. An unlimited one counts only collections that made items.
    if (createdItems || hasLimitedCharges)
        state.totalChargesCollected += collected;
    if (createdItems)
        CustomEvents::LogItemGained(AnalyticsSource, BaseItem(), tapItemProduction, collected);
    // Only the charges taken are paid for: 3 collected at 10 gold each give 30, and those left
    // behind pay when they are collected.
    PayCurrencies(collected);
    NotifyStateChanged();

    if (state.chargesReadyToCollect > 0)
        AlertNoRoom();
    else
        BaseItem()->Renderer()->ClearEffect();
    Harvested.Raise(*this);
    // On removal the item is already being destroyed, so no expiry is started to remove it again.
    if (occasion == Occasion::Harvest)
        ExpireIfSpent();
    SoundManager::Play(&SoundManager::Collect);
    return true;
}

// `NothingMade` still uses up the charge, which lets a producer without an item pay its currency,
// whereas `NoRoom` leaves the charge waiting. A removal never answers `NoRoom`, as there will be
// no later tap.
Harvestable::Delivery Harvestable::DeliverProduct(Occasion occasion) {
    if (!tapItemProduction)
        return Delivery::NothingMade;

    if (const auto cell = ItemOutput::FindCell(*BaseItem(), *tapItemProduction)) {
        const BaseItemScript* product = ItemOutput::Place(*BaseItem(), *tapItemProduction, *cell);
        if (!product)
            return Delivery::NothingMade;
        HighlightBriefly(*product);
        return Delivery::Created;
    }
    if (occasion == Occasion::Harvest)
        return Delivery::NoRoom;
    ItemOutput::Overflow(*BaseItem(), *tapItemProduction);
    return Delivery::Created;
}

void Harvestable::PayCurrencies(int charges) {
    if (const int dust = charges * tapDustProduction; dust != 0) {
        AppInterface::CurrencyManager->AddDust(dust);
        CustomEvents::LogCurrencyGained(AnalyticsSource, BaseItem(), Common::dustCurrency, dust);
    }
    if (const int gold = charges * tapGoldProduction; gold != 0) {
        CustomEvents::LogCurrencyGained(AnalyticsSource, BaseItem(), Common::goldCurrency, gold);
        // Unlike dust, gold is not added to the wallet in this method; the amount is handed to the
        // coin doobers.
        AppInterface::UIManager->SpawnCoinDoobers(Owner().Position(), 0, gold);
    }
}

void Harvestable::ExpireIfSpent() {
    // The handle keeps a second call from starting another expiry while the effect's delay is
    // still running.
    if (IsSpent() && !_expiry)
        _expiry = StartRoutine(Expire());
}

Routine Harvestable::Expire() {
    if (maxChargesFinishedEffectPrefab) {
        BaseItem()->Renderer()->SpawnEffect(maxChargesFinishedEffectPrefab);
        co_await WaitSeconds(maxChargesFinishedEffectDelaySeconds);
    }
    // The level is looked up after the wait, because the item may have left it in the meantime.
    if (const Ref<GameLevel> level = BaseItem()->Level())
        level->World()->RemoveItem(*BaseItem());
}
