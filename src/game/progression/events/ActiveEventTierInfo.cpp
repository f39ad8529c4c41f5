/*
 * Lets views read a tier and its two rewards, with claims, points and VIP status fetched from the
 * event manager on each call. Each reward refers back to the tier that holds it, so it must not
 * outlive that tier.
 */
#include "game/progression/events/ActiveEventTierInfo.h"

#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/events/TimedEventManager.h"

DESCRIBE(ActiveEventTierRewardInfo)
    .InNamespace("TimedEvents")
    .Property("Tier", &ActiveEventTierRewardInfo::Tier)
    .Property("IsVIP", &ActiveEventTierRewardInfo::IsVIP)
    .Property("IsClaimed", &ActiveEventTierRewardInfo::IsClaimed)
    .Property("IsClaimable", &ActiveEventTierRewardInfo::IsClaimable)
    .Property("Reward", &ActiveEventTierRewardInfo::Reward);

DESCRIBE(ActiveEventTierInfo)
    .InNamespace("TimedEvents")
    .Property("TierIndex", &ActiveEventTierInfo::TierIndex)
    .Property("Stage", &ActiveEventTierInfo::Stage)
    .Property("RequiredPoints", &ActiveEventTierInfo::RequiredPoints)
    .Property("IsUnlocked", &ActiveEventTierInfo::IsUnlocked)
    .Property("Reward", &ActiveEventTierInfo::Reward)
    .Property("VIPReward", &ActiveEventTierInfo::VIPReward);

bool ActiveEventTierRewardInfo::IsClaimed() const {
    const TimedEventManager& events = *AppInterface::TimedEventManager;
    // The normal and VIP rewards of one tier have separate claim states.
    return _isVIP ? events.IsVIPRewardClaimed(_tier.TierIndex()) : events.IsRewardClaimed(_tier.TierIndex());
}

bool ActiveEventTierRewardInfo::IsClaimable() const {
    // At 120 points, a tier needing 100 offers its unclaimed normal reward; its VIP reward also
    // needs the VIP purchase.
    return _tier.IsUnlocked() && !IsClaimed() && (!_isVIP || AppInterface::TimedEventManager->HasPurchasedVIP());
}

const Reward& ActiveEventTierRewardInfo::Reward() const {
    return _isVIP ? _tier.Stage().vipReward : _tier.Stage().normalReward;
}

bool ActiveEventTierInfo::IsUnlocked() const {
    // Reaching the number exactly is enough.
    return AppInterface::TimedEventManager->CurrentEventPoints() >= RequiredPoints();
}
