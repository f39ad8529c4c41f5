#pragma once

#include "game/board/items/ItemComponent.h"
#include "game/progression/chests/RewardChestManager.h"

/// Makes its item a reward chest. The item's `Consumable` has the countdown and the drops.
class RewardChestProperties : public ItemComponent {
public:
    /// Its size, which the limits on large and medium chests count.
    RewardChestSize size = RewardChestSize::SMALL;
    /// Not read by the game yet.
    Ref<BaseItemScript> baseItem;

protected:
    void OnStart() override;
    void OnDestroyed() override;
};
