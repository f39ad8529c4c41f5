/*
 * Works out from the game's managers whether a record's requirements hold, and leads the player to
 * its target on a click. Neither method changes the record, and the requirements are checked
 * afresh on each call, so a record that was ready can stop being so when goods or energy are
 * spent.
 */
#include "game/foundation/notifications/QueuedNotification.h"

#include "core/reflection/Describe.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/travel/ExpeditionMenu.h"
#include "game/menus/UIManager.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/level/PlayerLevelManager.h"

DESCRIBE_SAVED(QueuedNotification)
    .Field("id", &QueuedNotification::id)
    .Field("text", &QueuedNotification::text)
    .Field("hasShownPopup", &QueuedNotification::hasShownPopup)
    .Field("requiredItemId", &QueuedNotification::requiredItemId)
    .Field("requiredItemCount", &QueuedNotification::requiredItemCount)
    .Field("requiredDiscoveredItemId", &QueuedNotification::requiredDiscoveredItemId)
    .Field("requiredLevel", &QueuedNotification::requiredLevel)
    .Field("requiredEnergy", &QueuedNotification::requiredEnergy)
    .Field("requiredTime", &QueuedNotification::requiredTime)
    .Field("targetLevel", &QueuedNotification::targetLevel)
    .Field("targetItemInstance", &QueuedNotification::targetItemInstance)
    .Field("targetItemPrefab", &QueuedNotification::targetItemPrefab)
    .Field("yieldItemId", &QueuedNotification::yieldItemId);

bool QueuedNotification::RequirementsMet() const {
    // Levels 0 and 1 both require nothing.
    if (requiredLevel > 1 && AppInterface::PlayerLevelManager->CurrentLevel() < requiredLevel)
        return false;
    if (requiredEnergy > 0 && AppInterface::EnergyManager->CurrentEnergy() < requiredEnergy)
        return false;
    // Item id 0 is a real requirement; only negative ids are skipped. With a count of 3, a stock
    // of 2 fails and 3 passes.
    if (requiredItemId >= 0 && AppInterface::StoredItemManager->GetCountOfItem(requiredItemId) < requiredItemCount)
        return false;
    if (requiredDiscoveredItemId >= 0 && !AppInterface::CompendiumManager->IsItemUnlocked(requiredDiscoveredItemId))
        return false;
    // The required moment itself already counts as reached.
    return !HasRequiredTime() || GameTime::Now() >= requiredTime;
}

void QueuedNotification::ClickAction() const {
    constexpr float GlideSeconds = 0.5f;

    const GameLevel* level = GameLevel::Current();
    if (!level)
        return;
    // Only the current level's items are searched, so an item that is gone or lies in another
    // level falls through to the pointer below.
    if (const BaseItemScript* item = level->World()->ItemInstances().GetOr(targetItemInstance))
        CameraManager::instance->MoveCameraToObject(*item, GlideSeconds);
    else if (targetLevel >= 0 && targetLevel != level->unlockId)
        Ref(AppInterface::UIManager->ShowExpeditionMenu())->ShowPointerToLevel(targetLevel);
}
