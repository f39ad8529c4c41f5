/*
 * Gives scene components two entry points into the timed event manager: one switches the events
 * on, the other claims the prize that a bound property yields.
 */
#include "game/progression/events/TimedEventActions.h"

#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/events/ActiveEventTierInfo.h"
#include "game/progression/events/TimedEventManager.h"

DESCRIBE(UnlockTimedEvents).Method("Activate", &UnlockTimedEvents::Activate);

DESCRIBE(ClaimEventRewardAction)
    .Field("rewardProperty", &ClaimEventRewardAction::rewardProperty)
    .Method("Activate", &ClaimEventRewardAction::Activate);

void UnlockTimedEvents::Activate() {
    AppInterface::TimedEventManager->SetUnlocked(true);
}

void ClaimEventRewardAction::Activate() {
    const Ref<ActiveEventTierRewardInfo> prize = rewardProperty.GetValue<ActiveEventTierRewardInfo*>();
    SoundManager::Play(&SoundManager::Collect);
    // ClaimReward asks the prize again whether it is claimable, so the button need not check
    // first.
    AppInterface::TimedEventManager->ClaimReward(prize->Tier().TierIndex(), prize->IsVIP());
}
