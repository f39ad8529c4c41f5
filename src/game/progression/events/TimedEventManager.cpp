/*
 * Runs a repeating sequence of timed events from one saved record. Each update compares the clock
 * with the record's deadlines: past the first the event stops listening, past the second a later
 * event starts. Starting an event rewrites the record, and ResumeEvent then rebuilds what is not
 * saved, the tiers and the listening, as it also does after loading or unlocking. CurrentEvent and
 * the getters for points, times and claims read through Visible, so while locked they see a blank
 * record. Changes are written to the record before the bound properties are raised, so a view that
 * reads back finds the new value.
 */
#include "game/progression/events/TimedEventManager.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/util/StringUtils.h"
#include "game/menus/UIManager.h"
#include "game/progression/events/ActiveEventTierInfo.h"
#include "game/progression/events/TimedEvent.h"

#include <algorithm>

namespace {

// A tier outside the array counts as not claimed, which covers NoTier and the empty arrays of the
// blank record.
bool FlagAt(const Array<bool>& flags, int tier) {
    return tier >= 0 && tier < std::ssize(flags) && flags[tier];
}

void AnnounceClaim(ActiveEventTierRewardInfo& prize) {
    prize.RaisePropertiesChanged({"IsClaimed", "IsClaimable"});
}

} // namespace

DESCRIBE_SAVED(TimedEventManagerState)
    .Named("Managers.TimedEventManager+StateType")
    .Field("unlocked", &TimedEventManagerState::unlocked)
    .Field("currentEvent", &TimedEventManagerState::currentEvent)
    .Field("currentEventPoints", &TimedEventManagerState::currentEventPoints)
    .Field("hasPurchasedVIP", &TimedEventManagerState::hasPurchasedVIP)
    .Field("currentPrizeTiersClaimed", &TimedEventManagerState::currentPrizeTiersClaimed)
    .Field("currentVIPPrizeTiersClaimed", &TimedEventManagerState::currentVIPPrizeTiersClaimed)
    .Field("shownProgress", &TimedEventManagerState::shownProgress)
    .Field("currentEventStartTime", &TimedEventManagerState::currentEventStartTime)
    .Field("currentEventInactiveTime", &TimedEventManagerState::currentEventInactiveTime)
    .Field("currentEventEndTime", &TimedEventManagerState::currentEventEndTime);

DESCRIBE(TimedEventManager)
    .InNamespace("Managers")
    .Field("eventOrder", &TimedEventManager::eventOrder)
    .Property("Unlocked", &TimedEventManager::Unlocked, &TimedEventManager::SetUnlocked)
    .Property("CurrentEventIndex", &TimedEventManager::CurrentEventIndex)
    .Property("CurrentEvent", &TimedEventManager::CurrentEvent)
    .Property("CurrentEventPoints", &TimedEventManager::CurrentEventPoints)
    .Property("CurrentPrizeTierUnlocked", &TimedEventManager::CurrentPrizeTierUnlocked)
    .Property("PointsForNextTier", &TimedEventManager::PointsForNextTier)
    .Property("CurrentTierProgress", &TimedEventManager::CurrentTierProgress)
    .Property("ShownProgress", &TimedEventManager::ShownProgress, &TimedEventManager::SetShownProgress)
    .Property("HasPurchasedVIP", &TimedEventManager::HasPurchasedVIP, &TimedEventManager::SetHasPurchasedVIP)
    .Property("HasUnclaimedRewards", &TimedEventManager::HasUnclaimedRewards)
    .Property("HasCompletedEvent", &TimedEventManager::HasCompletedEvent)
    .Property("CurrentEventStartTime", &TimedEventManager::CurrentEventStartTime)
    .Property("CurrentEventInactiveTime", &TimedEventManager::CurrentEventInactiveTime)
    .Property("CurrentEventEndTime", &TimedEventManager::CurrentEventEndTime)
    .Property("CurrentEventIsActive", &TimedEventManager::CurrentEventIsActive)
    .Property("IsVIPAvailable", &TimedEventManager::IsVIPAvailable)
    .Property("CurrentEventCountdown", &TimedEventManager::CurrentEventCountdown)
    .Property("CurrentEventCountdownString", &TimedEventManager::CurrentEventCountdownString)
    .Property("CurrentEventCountdownStringFull", &TimedEventManager::CurrentEventCountdownStringFull)
    .Property("CurrentEventTiers", &TimedEventManager::CurrentEventTiers)
    .Method("SetUnlocked", &TimedEventManager::SetUnlocked)
    .Method("AddPoints", &TimedEventManager::AddPoints)
    .Method("UnclaimRewards", &TimedEventManager::UnclaimRewards);

// UpdateCurrentEvent divides by the size of `eventOrder` and StartEvent clamps to it, so it must
// not be 0; the entries are dereferenced there without a null check.
void TimedEventManager::Initialize() {
    if (eventOrder.empty() || std::ranges::count(eventOrder, nullptr) > 0)
        throw InvalidDataException("eventOrder needs at least one event, and may have no empty entry.");
}

void TimedEventManager::LoadState(const Value& loadedState) {
    PersistedManager::LoadState(loadedState);
    // The tiers and the listening are not in the record and must be rebuilt from it. An event that
    // ran out while the game was closed is replaced by the next OnUpdate.
    ResumeEvent();
    RaisePropertyChanged();
}

// The blank record has `currentEvent` at -1, so CurrentEvent is null and the points are 0 while
// locked; the real record keeps its values for the next unlocking. It is static because a
// reference to it is returned.
const TimedEventManagerState& TimedEventManager::Visible() const {
    static const StateType locked;
    return Unlocked() ? InternalState() : locked;
}

void TimedEventManager::SetUnlocked(bool unlocked) {
    if (unlocked == Unlocked())
        return;
    // Must precede ResumeEvent, which finds no current event through Visible until this flag is
    // set.
    InternalState().unlocked = unlocked;
    if (unlocked) {
        ResumeEvent();
        // Replaces the resumed event if its time is over. On a first unlocking there is none to
        // resume, and this starts the first of the order.
        UpdateCurrentEvent();
    }
    NotifyStateChanged();
    RaisePropertyChanged("Unlocked");
}

TimedEvent* TimedEventManager::CurrentEvent() const {
    const int index = Visible().currentEvent;
    return index >= 0 && index < std::ssize(eventOrder) ? eventOrder[index] : nullptr;
}

void TimedEventManager::OnUpdate() {
    if (!Unlocked())
        return;
    const DateTime now = GameTime::Now();
    // There is no current event if the save names one that has since been taken out of the order.
    if (!CurrentEvent() || now > CurrentEventEndTime()) {
        UpdateCurrentEvent();
    } else if (now > CurrentEventInactiveTime()) {
        // Nothing records that this switch was made, so the branch runs on every update until the
        // event ends.
        CurrentEvent()->SetListening(false);
        RaisePropertiesChanged({"CurrentEventIsActive", "IsVIPAvailable"});
    }
    // The countdown moves with the clock alone, so no change of the record would announce it.
    RaisePropertiesChanged({"CurrentEventCountdown", "CurrentEventCountdownString", "CurrentEventCountdownStringFull"});
}

void TimedEventManager::UpdateCurrentEvent() {
    const DateTime now = GameTime::Now();
    // Without a current event the end counts as now, so the loop below runs at least once and the
    // new event starts at this moment.
    DateTime end = CurrentEvent() ? CurrentEventEndTime() : now;
    if (end > now)
        return;

    // Events that came and went while the game was closed are skipped.
    int index = std::max(CurrentEventIndex(), -1);
    DateTime start;
    // Each pass lays the next event directly after the one before, keeping the schedule instead of
    // restarting it from now. Take two events of 3 active and 1 inactive days, where the first
    // (index 0) ended 5 days ago: the first pass gives index 1, ending 1 day ago; the second wraps
    // to index 0, which started 1 day ago and ends in 3 days.
    while (end <= now) {
        index = (index + 1) % static_cast<int>(eventOrder.size());
        start = end;
        end += eventOrder[index]->ActiveDuration() + eventOrder[index]->InactiveDuration();
    }
    StartEvent(index, start);
}

void TimedEventManager::StartEvent(int index, DateTime startTime) {
    if (!Unlocked())
        return;
    // Taken before `currentEvent` changes, because CurrentEvent would then return the new event
    // and the old one would go on listening.
    TimedEvent* previous = CurrentEvent();
    if (previous)
        previous->SetListening(false);

    StateType& state = InternalState();
    state.currentEvent = std::clamp(index, 0, static_cast<int>(eventOrder.size()) - 1);
    const TimedEvent& event = *CurrentEvent();
    state.currentEventStartTime = startTime;
    // With 3 active days and 1 inactive day, points stop 3 days after the start and the event ends
    // after 4.
    state.currentEventInactiveTime = startTime + event.ActiveDuration();
    state.currentEventEndTime = state.currentEventInactiveTime + event.InactiveDuration();
    state.currentEventPoints = 0;
    state.hasPurchasedVIP = false;
    // ResumeEvent only resizes these arrays, so flags left from the event before would mark prizes
    // of the new one as claimed.
    state.currentPrizeTiersClaimed.clear();
    state.currentVIPPrizeTiersClaimed.clear();
    // After a long absence the start may lie so far back that the event is already in its claiming
    // phase; it then gets its tiers but does not listen.
    ResumeEvent();

    NotifyStateChanged();
    RaisePropertyChanged();
    CustomEvents::LogEventStarted(previous, &event);
}

void TimedEventManager::ResumeEvent() {
    _tiers.clear();
    TimedEvent* event = CurrentEvent();
    if (!event)
        return;
    // A tier's index is the size of the list before it is added. Stage number, place in `_tiers`
    // and place in the claim arrays therefore agree, and the other methods use one number for all
    // three.
    for (const EventProgression::Stage& stage : event->Stages())
        _tiers.push_back(std::make_shared<ActiveEventTierInfo>(static_cast<int>(_tiers.size()), stage));
    // An update of the game may have changed the number of stages since the save.
    InternalState().currentPrizeTiersClaimed.resize(_tiers.size());
    InternalState().currentVIPPrizeTiersClaimed.resize(_tiers.size());
    event->SetListening(CurrentEventIsActive());
}

bool TimedEventManager::CurrentEventIsActive() const {
    return Unlocked() && GameTime::Now() < CurrentEventInactiveTime();
}

TimeSpan TimedEventManager::CurrentEventCountdown() const {
    if (!Unlocked())
        return TimeSpan::Zero;
    const DateTime now = GameTime::Now();
    // An event with 3 active days and 1 inactive day shows 2 days left one day after its start,
    // and half a day left after 3.5 days, when the count runs to the end instead.
    return (now <= CurrentEventInactiveTime() ? CurrentEventInactiveTime() : CurrentEventEndTime()) - now;
}

std::string TimedEventManager::CurrentEventCountdownString() const {
    return StringUtils::ToDHMSString(CurrentEventCountdown());
}

std::string TimedEventManager::CurrentEventCountdownStringFull() const {
    return StringUtils::ToDHMSStringFull(CurrentEventCountdown());
}

void TimedEventManager::AddPoints(int points, BaseItemScript* item, TimedEventType eventType) {
    if (points == 0 || !CurrentEvent() || !CurrentEventIsActive())
        return;
    // The unlocked tier is worked out from the points and not stored, so it has to be read before
    // they change.
    const int before = CurrentPrizeTierUnlocked();
    // Taking 25 from 10 points leaves 0, not -15.
    InternalState().currentEventPoints = std::max(0, CurrentEventPoints() + points);
    NotifyStateChanged();
    RaisePropertiesChanged({"CurrentEventPoints", "CurrentTierProgress"});

    const int after = CurrentPrizeTierUnlocked();
    if (after != before)
        AnnounceTierChange(before, after);
    // Debug points change the record like others but are not logged. The log gets a tier only when
    // this call changed it, otherwise NoTier.
    if (eventType != TimedEventType::Debug)
        CustomEvents::LogEventProgress(CurrentEvent(), points, after != before ? after : NoTier, NameOf(eventType),
                                       item);
}

void TimedEventManager::AnnounceTierChange(int before, int after) {
    RaisePropertiesChanged({"HasUnclaimedRewards", "CurrentPrizeTierUnlocked", "PointsForNextTier"});
    // Covers the tiers crossed in either direction, without the lower end, whose state stays the
    // same. Going from NoTier to 1 announces tiers 0 and 1; falling from 3 to 1 announces 2 and 3.
    for (int tier = std::min(before, after) + 1; tier <= std::max(before, after); ++tier) {
        _tiers[tier]->RaisePropertyChanged("IsUnlocked");
        _tiers[tier]->Reward.RaisePropertyChanged("IsClaimable");
        _tiers[tier]->VIPReward.RaisePropertyChanged("IsClaimable");
    }
    RaisePropertyChanged("HasCompletedEvent");
}

int TimedEventManager::CurrentPrizeTierUnlocked() const {
    return CurrentEvent() ? CurrentEvent()->GetTierUnlocked(CurrentEventPoints()) : NoTier;
}

// Tiers count from 0, so with 5 stages the event is complete at tier 4. An event without stages is
// complete at once, since NoTier + 1 is 0, and this keeps PointsForNextTier from reading past the
// list.
bool TimedEventManager::HasCompletedEvent() const {
    return CurrentEvent() && CurrentPrizeTierUnlocked() + 1 == std::ssize(CurrentEvent()->Stages());
}

// The result is the stage's whole threshold, counted from the start of the event, not the points
// still missing.
int TimedEventManager::PointsForNextTier() const {
    if (!CurrentEvent() || HasCompletedEvent())
        return 0;
    return CurrentEvent()->Stages()[CurrentPrizeTierUnlocked() + 1].requiredPoints;
}

float TimedEventManager::CurrentTierProgress() const {
    const int goal = PointsForNextTier();
    // A goal of 0 means no event or no further tier; the progress is then 0, not 1.
    if (goal == 0)
        return 0;
    const int tier = CurrentPrizeTierUnlocked();
    const int base = tier == NoTier ? 0 : CurrentEvent()->Stages()[tier].requiredPoints;
    // With stages at 10 and 30 points, 15 points give (15 - 10) / (30 - 10) = 0.25. Before the
    // first stage the base is 0.
    return static_cast<float>(CurrentEventPoints() - base) / static_cast<float>(goal - base);
}

void TimedEventManager::SetShownProgress(float progress) {
    // std::exchange stores the new value and returns the old one, so an unchanged value is neither
    // announced nor marked for saving.
    if (std::exchange(InternalState().shownProgress, progress) == progress)
        return;
    NotifyStateChanged();
    RaisePropertyChanged("ShownProgress");
}

void TimedEventManager::SetHasPurchasedVIP(bool purchased) {
    if (!Unlocked() || purchased == HasPurchasedVIP())
        return;
    InternalState().hasPurchasedVIP = purchased;
    NotifyStateChanged();
    RaisePropertiesChanged({"HasPurchasedVIP", "HasUnclaimedRewards"});
    // The pass affects the VIP prizes of tiers already reached; with NoTier the loop does not run.
    // Higher tiers are announced by AnnounceTierChange when the points reach them.
    for (int tier = 0; tier <= CurrentPrizeTierUnlocked(); ++tier)
        _tiers[tier]->VIPReward.RaisePropertyChanged("IsClaimable");
}

bool TimedEventManager::IsVIPAvailable() const {
    return CurrentEventIsActive() || CurrentPrizeTierUnlocked() != NoTier;
}

bool TimedEventManager::IsRewardClaimed(int tier) const {
    return FlagAt(Visible().currentPrizeTiersClaimed, tier);
}

bool TimedEventManager::IsVIPRewardClaimed(int tier) const {
    return FlagAt(Visible().currentVIPPrizeTiersClaimed, tier);
}

// Goes from the lowest tier up. A tier counts if its plain prize is unclaimed or, with the pass,
// its VIP prize is.
int TimedEventManager::FirstClaimableTier() const {
    for (int tier = 0; tier <= CurrentPrizeTierUnlocked(); ++tier) {
        if (!IsRewardClaimed(tier) || (HasPurchasedVIP() && !IsVIPRewardClaimed(tier)))
            return tier;
    }
    return NoTier;
}

void TimedEventManager::ClaimReward(int tier, bool vip) {
    if (!CurrentEvent() || (vip && !HasPurchasedVIP()))
        return;
    // The lookup throws if the tier is out of range, so callers must pass the index of an existing
    // tier.
    ActiveEventTierRewardInfo& prize = _tiers.at(tier)->GetReward(vip);
    if (!prize.IsClaimable())
        return;

    // The claim is recorded before the window opens and RewardClaimed is raised, so whatever
    // reacts to them already finds the prize claimed.
    StateType& state = InternalState();
    (vip ? state.currentVIPPrizeTiersClaimed : state.currentPrizeTiersClaimed)[tier] = true;
    NotifyStateChanged();
    RaisePropertyChanged("HasUnclaimedRewards");
    AnnounceClaim(prize);

    const Reward& reward = prize.Reward();
    AppInterface::UIManager->ShowCelebrationMenu("CONGRATULATIONS!", reward.Icon(), 0, reward.energyAmount,
                                                 reward.gemsAmount, reward.goldAmount, reward.expAmount, reward.items,
                                                 reward.itemAmounts);
    reward.LogGranted("TimedEventManager_" + CurrentEvent()->Name(), nullptr);
    RewardClaimed.Raise(tier, vip);
}

void TimedEventManager::UnclaimRewards() {
    if (!CurrentEvent())
        return;
    // Filling keeps one flag for each tier, where clearing would drop them. Points and pass stay,
    // so the tiers remain reached.
    std::ranges::fill(InternalState().currentPrizeTiersClaimed, false);
    std::ranges::fill(InternalState().currentVIPPrizeTiersClaimed, false);
    for (const auto& tier : _tiers) {
        AnnounceClaim(tier->Reward);
        AnnounceClaim(tier->VIPReward);
    }
    NotifyStateChanged();
    RaisePropertyChanged("HasUnclaimedRewards");
}
