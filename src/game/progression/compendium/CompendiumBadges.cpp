/*
 * Decides when the compendium's button and its tabs are badged, by asking for the claimable
 * discoveries each time instead of keeping a flag.
 */
#include "game/progression/compendium/CompendiumBadges.h"

#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/compendium/CompendiumManager.h"

#include <algorithm>

DESCRIBE(CompendiumButtonScript);

DESCRIBE(CompendiumTabBadgeController)
    .Field("badge", &CompendiumTabBadgeController::badge, FieldFlags::Required)
    .Field("categoryName", &CompendiumTabBadgeController::categoryName);

bool CompendiumButtonScript::IsBadged() const {
    return AppInterface::CompendiumManager->HasUnlockableItems();
}

void CompendiumTabBadgeController::OnStart() {
    // `categoryName` has to equal the name of the group's object, the key under which
    // `CompendiumManager::Initialize` stores it. That method must have run before this one.
    _group = AppInterface::CompendiumManager->MergeChainGroups().At(categoryName);
    UpdateBadge();
    AppInterface::CompendiumManager->ItemRewardClaimed.Subscribe(this, &CompendiumTabBadgeController::UpdateBadge);
}

void CompendiumTabBadgeController::UpdateBadge() {
    badge->SetActive(std::ranges::any_of(_group->MergeChains(), &CompendiumMergeChain::HasClaimableItem));
}
