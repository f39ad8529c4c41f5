/*
 * Opens the celebration window with the values set on this component. `Activate` first logs the
 * grant, then hands the same items and amounts to the window, which does the paying. It keeps no
 * record of having run, so each call logs and pays again.
 */
#include "game/progression/celebration/ShowCelebration.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/wallet/Reward.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/progression/celebration/CelebrationMenu.h"
#include "game/progression/compendium/CompendiumManager.h"

DESCRIBE(ShowCelebration)
    .Field("text", &ShowCelebration::text)
    .Field("icon", &ShowCelebration::icon)
    .Field("level", &ShowCelebration::level)
    .Field("energy", &ShowCelebration::energy)
    .Field("gems", &ShowCelebration::gems)
    .Field("coins", &ShowCelebration::coins)
    .Field("exp", &ShowCelebration::exp)
    .Field("rewardItems", &ShowCelebration::rewardItems)
    .Field("rewardItemCounds", &ShowCelebration::rewardItemCounds)
    .Field("mergeChainBase", &ShowCelebration::mergeChainBase)
    .Method("Activate", &ShowCelebration::Activate);

void ShowCelebration::Activate() {
    const Reward logged{.goldAmount = coins,
                        .gemsAmount = gems,
                        .energyAmount = energy,
                        .items = rewardItems,
                        .itemAmounts = rewardItemCounds};
    logged.LogGranted("ShowCelebration_" + Owner().Name(), nullptr);

    const Ref<CelebrationMenu> menu = AppInterface::UIManager->ShowCelebrationMenu(
        text, icon, level, energy, gems, coins, exp, rewardItems, rewardItemCounds);
    // The chain view is optional: without a base item the window keeps its single picture.
    if (!mergeChainBase)
        return;
    // The search can come back null when no chain starts with this item; the window then also
    // keeps the picture.
    if (CompendiumMergeChain* chain = AppInterface::CompendiumManager->FindChainWithRoot(mergeChainBase->uniqueId))
        menu->ShowMergeChain(*chain);
}
