/*
 * Pays for a newly repaired food truck and shows the cut-scene for it. Playing finds the truck on
 * the current level, collects its recipes and rewards, pays them out, and then starts a routine
 * that opens the window, moves the camera and runs the timeline. The routine lasts until the
 * window is closed, and the timeline's end signal is passed on to the window's view.
 */
#include "game/kitchen/trucks/TruckUnlockSequence.h"

#include "core/reflection/Describe.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/camera/VirtualCamera.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/land/Repairable.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/kitchen/recipes/RecipeSet.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"
#include "game/menus/DefaultMenu.h"
#include "game/menus/UIManager.h"
#include "game/progression/level/PlayerLevelManager.h"

DESCRIBE(TruckUnlockSequence)
    .Field("timeline", &TruckUnlockSequence::timeline, FieldFlags::Required)
    .Field("vcam", &TruckUnlockSequence::vcam, FieldFlags::Required)
    .Field("menu", &TruckUnlockSequence::menu, FieldFlags::Required)
    .Property("UnlockedRecipes", &TruckUnlockSequence::UnlockedRecipes)
    .Property("Rewards", &TruckUnlockSequence::Rewards)
    .Method("Play", &TruckUnlockSequence::Play)
    .Method("AnimationCompleted", &TruckUnlockSequence::AnimationCompleted);

DESCRIBE(TruckUnlockSequenceView).Field("onAnimationComplete", &TruckUnlockSequenceView::onAnimationComplete);

namespace {

// Goes from the wrecks to the truck: a wreck names the item that it finally becomes, and that
// item's ID finds the one standing on the board. Inactive wrecks are searched too.
const ApplianceScript* FindRepairedTruck(const GameLevel& level) {
    for (const Repairable* wreck : level.defaultItemsParent->GetComponentsInChildren<Repairable>(Include::Inactive)) {
        const BaseItemScript* repaired = wreck->FinalRepairedItem();
        const auto* appliance = repaired ? repaired->GetComponent<ApplianceScript>() : nullptr;
        // Wrecks that become nothing, or something other than a food truck, are passed over.
        if (!appliance || !appliance->isFoodTruck)
            continue;
        const std::vector<BaseItemScript*> placed =
            level.World()->GetItemsWithId(repaired->uniqueId, /*onlyReachable=*/true);
        // The first wreck that becomes a food truck settles the search. If its truck is not on the
        // board yet, the result is null, and later wrecks are not tried.
        return placed.empty() ? nullptr : placed.front()->GetComponent<ApplianceScript>();
    }
    return nullptr;
}

} // namespace

void TruckUnlockSequence::Play() {
    const ApplianceScript* truck = FindRepairedTruck(*GameLevel::Current());
    if (!truck)
        return;
    // Cleared first, so that a second showing does not list the recipes of the first.
    UnlockedRecipes.clear();
    for (const RecipeSet* set : truck->recipeSets) {
        for (const std::shared_ptr<Recipe>& recipe : set->recipes) {
            if (AppInterface::RecipeUnlockManager->MeetsUnlockRequirements(*recipe, truck))
                UnlockedRecipes.push_back(recipe.get());
        }
    }
    GrantRewards(*truck);
    // Started last, because the routine binds the window to this object, whose recipes and rewards
    // must be filled by then.
    StartRoutine(Present());
}

void TruckUnlockSequence::GrantRewards(const ApplianceScript& truck) {
    Rewards = {{.expAmount = truck.expReward},
               {.energyAmount = truck.energyReward},
               {.goldAmount = truck.goldReward},
               {.gemsAmount = truck.gemReward}};
    // This trims just the list to be shown. A truck that gives 100 gold and nothing else leaves
    // one entry, while the payments below read the truck itself.
    std::erase_if(Rewards, [](const Reward& reward) { return reward.Quantity() <= 0; });
    // Paid before the presentation begins, so closing the window early costs the player nothing.
    AppInterface::PlayerLevelManager->GainExp(truck.expReward);
    AppInterface::EnergyManager->AddEnergy(truck.energyReward);
    AppInterface::CurrencyManager->AddGold(truck.goldReward);
    AppInterface::CurrencyManager->AddGems(truck.gemReward);
}

Routine TruckUnlockSequence::Present() {
    const Ref<DefaultMenu> window = AppInterface::UIManager->CreateAndAddMenu(menu);
    _view = window->RequireComponent<TruckUnlockSequenceView>();
    _view->SetManualTarget(Value::Of(*this));
    CameraManager::instance->SwapViewToCamera(*vcam);
    timeline->Play();
    // Waits at least one frame, and then until the window is destroyed or has no menu manager any
    // more. The window's closing ends the wait, not the timeline's end.
    do {
        co_await NextFrame();
    } while (window && window->MenuManager());
    CameraManager::instance->SwapViewToCamera(*CameraManager::instance->movableCamera);
}

void TruckUnlockSequence::AnimationCompleted() {
    // The signal may come when there is no view, before the window was opened or after it has
    // gone.
    if (_view)
        _view->onAnimationComplete.Invoke();
}
