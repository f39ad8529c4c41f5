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

    bool Unlocked() const { return HasState() && InternalState().unlocked; }
    void SetUnlocked(bool unlocked);

    int CurrentEventIndex() const { return InternalState().currentEvent; }
    /// Null while locked.
    TimedEvent* CurrentEvent() const;
    /// Drops the points, the pass and the unclaimed prizes of the event before.
    void StartEvent(int index, DateTime startTime);

    DateTime CurrentEventStartTime() const { return Visible().currentEventStartTime; }
    DateTime CurrentEventInactiveTime() const { return Visible().currentEventInactiveTime; }
    DateTime CurrentEventEndTime() const { return Visible().currentEventEndTime; }
    /// Points count only while it is active. Prizes can be claimed until it ends.
    bool CurrentEventIsActive() const;
    /// To the end of the present phase.
    TimeSpan CurrentEventCountdown() const;
    std::string CurrentEventCountdownString() const;
    std::string CurrentEventCountdownStringFull() const;

    int CurrentEventPoints() const { return Visible().currentEventPoints; }
    void AddPoints(int points, BaseItemScript* item, TimedEventType eventType);
    int CurrentPrizeTierUnlocked() const;
    /// 0 once there is no further tier.
    int PointsForNextTier() const;
    float CurrentTierProgress() const;
    bool HasCompletedEvent() const;
    /// How full the window's bar was when it was last seen.
    float ShownProgress() const { return Visible().shownProgress; }
    void SetShownProgress(float progress);

    bool HasPurchasedVIP() const { return Visible().hasPurchasedVIP; }
    void SetHasPurchasedVIP(bool purchased);
    bool IsVIPAvailable() const;

    const Tiers& CurrentEventTiers() const { return _tiers; }
    bool IsRewardClaimed(int tier) const;
    bool IsVIPRewardClaimed(int tier) const;
    /// The first unlocked tier with a prize to claim, or `NoTier`.
    int FirstClaimableTier() const;
    bool HasUnclaimedRewards() const { return FirstClaimableTier() != NoTier; }
    /// Does nothing unless that prize is claimable.
    void ClaimReward(int tier, bool vip);
    void UnclaimRewards();

    using PersistedManager::LoadState;
    void LoadState(const Value& loadedState) override;

    /// The tier, and whether it was its VIP prize.
    Event<int, bool> RewardClaimed;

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
