#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/IManager.h"

class BaseItemScript;

/// The daily chest's timer and its cycle of days. Only played time counts, and nothing is saved.
class DailyLogInManager : public Component, public IManager {
public:
    void Initialize() override {}

    /// Whether the tutorial has come far enough for the chest to show and its timer to run.
    bool IsAvailable() const;
    /// The chest is ready: a full interval of play has passed since the last collection.
    bool ReadyToCollect() const;
    /// Days count from 1. Null outside the cycle.
    BaseItemScript* GetRewardForDay(int day) const;
    BaseItemScript* GetRewardForToday() const { return GetRewardForDay(collectedDays + 1); }
    int GetMaximumDaysToCollect() const { return static_cast<int>(DailyRewardItems.size()); }
    double GetSecondsSinceCollection() const { return secondsSinceCollection; }
    float GetCollectionIntervalSeconds() const { return maxSecondsSinceCollection; }
    /// How many days of the current cycle have been collected.
    int DailyLogInsCollected() const { return collectedDays; }
    void CollectDayReward();

    /// Seconds from one collection until the chest is ready again.
    float maxSecondsSinceCollection = 72000;
    /// The tutorial step from which the chest shows.
    int tutorialStepCutoff = 21;
    /// What the chest gives on each day of the cycle, from day 1.
    std::vector<Ref<BaseItemScript>> DailyRewardItems;

    double secondsSinceCollection = 0;
    int collectedDays = 0;

private:
    void OnUpdate() override;
};
