#pragma once

#include "core/containers/Array.h"
#include "core/time/DateTime.h"
#include "game/foundation/persistence/PersistedObject.h"
#include "game/progression/events/TimedEventType.h"

class ActiveEventTierInfo;
class BaseItemScript;
class TimedEvent;

struct TimedEventManagerState {
    bool unlocked = false;
    int currentEvent = -1;
    int currentEventPoints = 0;
    bool hasPurchasedVIP = false;
    Array<bool> currentPrizeTiersClaimed;
    Array<bool> currentVIPPrizeTiersClaimed;
    float shownProgress = 0;
    DateTime currentEventStartTime;
    DateTime currentEventInactiveTime;
    DateTime currentEventEndTime;
};

/// Runs the timed events one after another, and keeps the points, the pass and the claims of the current one.
class TimedEventManager : public PersistedManager<TimedEventManagerState> {
public:
    using StateType = TimedEventManagerState;
    using Tiers = std::vector<std::shared_ptr<ActiveEventTierInfo>>;

    static constexpr int NoTier = -1;

    void Initialize() override;

    /// The timed events are switched on; switching them on starts or resumes the current one.
    bool Unlocked() const { return HasState() && InternalState().unlocked; }
    /// Switches the timed events on or off; switching them on starts or resumes the current event.
    void SetUnlocked(bool unlocked);

    /// The place of the current event in `eventOrder`.
    int CurrentEventIndex() const { return InternalState().currentEvent; }
    /// Null while locked.
    TimedEvent* CurrentEvent() const;
    /// Drops the points, the pass and the unclaimed prizes of the event before.
    void StartEvent(int index, DateTime startTime);

    /// When the current event began.
    DateTime CurrentEventStartTime() const { return Visible().currentEventStartTime; }
    /// When it stops earning points, and only claiming is left.
    DateTime CurrentEventInactiveTime() const { return Visible().currentEventInactiveTime; }
    /// When it ends and the next begins.
    DateTime CurrentEventEndTime() const { return Visible().currentEventEndTime; }
    /// Points count only while it is active. Prizes can be claimed until it ends.
    bool CurrentEventIsActive() const;
    /// To the end of the present phase.
    TimeSpan CurrentEventCountdown() const;
    /// The time to the end of the present phase, short, as "2d 3h".
    std::string CurrentEventCountdownString() const;
    /// The same, in full.
    std::string CurrentEventCountdownStringFull() const;

    /// The points earned in the current event.
    int CurrentEventPoints() const { return Visible().currentEventPoints; }
    /// Adds points to the current event while it is active; a negative amount takes some away, down to 0.
    void AddPoints(int points, BaseItemScript* item, TimedEventType eventType);
    /// The last tier that the points reach, counted from 0; -1 for none.
    int CurrentPrizeTierUnlocked() const;
    /// 0 once there is no further tier.
    int PointsForNextTier() const;
    /// How far the points have come from the last tier reached to the next, from 0 to 1.
    float CurrentTierProgress() const;
    /// The points reach the last tier.
    bool HasCompletedEvent() const;
    /// How full the window's bar was when it was last seen.
    float ShownProgress() const { return Visible().shownProgress; }
    void SetShownProgress(float progress);

    /// The VIP pass of the current event is bought.
    bool HasPurchasedVIP() const { return Visible().hasPurchasedVIP; }
    void SetHasPurchasedVIP(bool purchased);
    /// The pass may be bought: the event is active or some tier is reached.
    bool IsVIPAvailable() const;

    /// The current event's tiers, with their prizes.
    const Tiers& CurrentEventTiers() const { return _tiers; }
    bool IsRewardClaimed(int tier) const;
    bool IsVIPRewardClaimed(int tier) const;
    /// The first unlocked tier with a prize to claim, or `NoTier`.
    int FirstClaimableTier() const;
    /// A prize of a reached tier waits to be claimed.
    bool HasUnclaimedRewards() const { return FirstClaimableTier() != NoTier; }
    /// Does nothing unless that prize is claimable.
    void ClaimReward(int tier, bool vip);
    /// For testing: makes every prize of the current event claimable again.
    void UnclaimRewards();

    using PersistedManager::LoadState;
    void LoadState(const Value& loadedState) override;

    /// The tier, and whether it was its VIP prize.
    Event<int, bool> RewardClaimed;

    /// The events, run one after another and then again from the first; none may be empty.
    std::vector<TimedEvent*> eventOrder;

private:
    void OnUpdate() override;

    /// The record, or a blank one while locked.
    const StateType& Visible() const;
    void UpdateCurrentEvent();
    /// Brings the tiers and the listening in line with the record.
    void ResumeEvent();
    void AnnounceTierChange(int before, int after);

    Tiers _tiers;
};
