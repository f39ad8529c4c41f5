/*
 * Shows an item slot in its locked, claimable or revealed state and pays out the discovery reward
 * on a tap. Both filling the slot and claiming end in UpdateOverlays, which asks the manager
 * afresh, so the slot keeps no state of its own about the claim.
 */
#include "game/progression/compendium/UnlockableItemView.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/compendium/CompendiumManager.h"

DESCRIBE(UnlockableItemView)
    .Field("unlockableImage", &UnlockableItemView::unlockableImage)
    .Field("lockedImage", &UnlockableItemView::lockedImage)
    .Field("unlockedImage", &UnlockableItemView::unlockedImage);

bool UnlockableItemView::TryToClaim(const BaseItemScript& item, Vector3 screenPosition) {
    if (!AppInterface::CompendiumManager->IsItemRewardClaimable(item.uniqueId))
        return false;
    SoundManager::Play(&SoundManager::MergeSuccess);
    AppInterface::CompendiumManager->ClaimUnlockReward(item.uniqueId);
    AppInterface::UIManager->SpawnCoinDoobers(screenPosition, 0, CoinsPerDiscovery, true);
    return true;
}

void UnlockableItemView::Populate(BaseItemScript* shownItem, int amount, const ItemSlotOptions& options) {
    // The caller's options are const, so the rare look is turned off in a copy.
    ItemSlotOptions plain = options;
    plain.isRareItem = false;
    CraftingItemView::Populate(shownItem, amount, plain);
    UpdateOverlays();
}

void UnlockableItemView::ButtonClicked() {
    // A tap that claims stops there. The next tap on the discovered item gets the ordinary slot
    // behaviour, and a tap on an undiscovered one does nothing.
    if (TryToClaim(*item, Owner().Position()))
        UpdateOverlays();
    else if (item->IsDiscovered())
        CraftingItemView::ButtonClicked();
}

void UnlockableItemView::UpdateOverlays() {
    const bool isClaimable = item && AppInterface::CompendiumManager->IsItemRewardClaimable(item->uniqueId);
    // A claimable item does not count as revealed yet, which keeps the locked image under the
    // claim image.
    const bool isRevealed = item && item->IsDiscovered() && !isClaimable;
    if (lockedImage)
        lockedImage->SetActive(!isRevealed);
    if (unlockableImage)
        unlockableImage->SetActive(isClaimable);
    if (unlockedImage)
        unlockedImage->SetActive(isRevealed);
}
