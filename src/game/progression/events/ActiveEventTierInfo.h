#pragma once

#include "game/foundation/binding/Observable.h"
#include "game/progression/events/EventProgression.h"

class ActiveEventTierInfo;

/// One of the two prizes of a tier, for the views. Every answer comes from the manager.
class ActiveEventTierRewardInfo : public ObservableObjectBase {
public:
    ActiveEventTierRewardInfo(ActiveEventTierInfo& tier, bool isVIP) : _tier(tier), _isVIP(isVIP) {}

    ActiveEventTierInfo& Tier() const { return _tier; }
    bool IsVIP() const { return _isVIP; }
    bool IsClaimed() const;
    bool IsClaimable() const;
    const ::Reward& Reward() const;

private:
    ActiveEventTierInfo& _tier;
    bool _isVIP;
};

/// One prize tier of the current event, for the views.
class ActiveEventTierInfo : public ObservableObjectBase {
public:
    ActiveEventTierInfo(int tierIndex, EventProgression::Stage stage)
        : _tierIndex(tierIndex), _stage(std::move(stage)) {}
    ActiveEventTierInfo(const ActiveEventTierInfo&) = delete;

    int TierIndex() const { return _tierIndex; }
    const EventProgression::Stage& Stage() const { return _stage; }
    int RequiredPoints() const { return _stage.requiredPoints; }
    bool IsUnlocked() const;

    ActiveEventTierRewardInfo& GetReward(bool vip) { return vip ? VIPReward : Reward; }

    ActiveEventTierRewardInfo Reward{*this, false};
    ActiveEventTierRewardInfo VIPReward{*this, true};

private:
    int _tierIndex;
    EventProgression::Stage _stage;
};
