/*
 * Enters the chest in the manager's list when it starts and takes it out when it is destroyed, so
 * that a destroyed chest no longer fills a size limit.
 */
#include "game/progression/chests/RewardChestProperties.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"

DESCRIBE(RewardChestProperties)
    .Field("size", &RewardChestProperties::size)
    .Field("baseItem", &RewardChestProperties::baseItem);

void RewardChestProperties::OnStart() {
    AppInterface::RewardChestManager->RegisterChest(*this);
}

void RewardChestProperties::OnDestroyed() {
    AppInterface::RewardChestManager->DeRegisterChest(*this);
}
