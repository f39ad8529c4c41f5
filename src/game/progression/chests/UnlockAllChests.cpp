#include "game/progression/chests/UnlockAllChests.h"

#include "core/reflection/Describe.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/chests/RewardChestManager.h"

DESCRIBE(UnlockAllChests).Field("unlockVFX", &UnlockAllChests::unlockVFX, FieldFlags::Required);

void UnlockAllChests::OnStart() {
    // A board item must also leave the grid and the save, or it would come back at every start.
    if (auto* item = GetComponent<BaseItemScript>(); item && item->Level())
        item->DestroySelf(true, false);
    else
        Destroy(Owner());
}

void UnlockAllChests::OnDestroyed() {
    for (BaseItemScript* chest : AppInterface::RewardChestManager->GetChests()) {
        if (auto* consumable = chest->GetComponent<Consumable>()) {
            consumable->SetCountdown(0);
            Instantiate(unlockVFX, {chest->GetPosition(), NoRotation, &chest->Owner()});
        }
    }
}
