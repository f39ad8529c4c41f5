#pragma once

#include "game/foundation/persistence/PersistedItemComponent.h"

struct ConsumableState {
    /// The items still to drop.
    std::vector<int> dropItemIDs;
    int usesSoFar = 0;
    bool readyToCollect = false;
    // The amounts still to pay.
    int energyOnConsume = 0;
    int goldOnConsume = 0;
    int gemsOnConsume = 0;
    int expOnConsume = 0;
};

/// A board item that is cleared or opened with a tap, and drops currencies and items.
class Consumable : public PersistedItemComponent<ConsumableState> {
public:
    /// A use has dropped everything.
    static inline GameStatic<Event<Consumable&>> Cleared;

    /// Whether a use may start now; if not, `reason` may say why.
    bool CanConsume(std::string* reason = nullptr) const;
    void SetItemsToDrop(std::vector<Ref<BaseItemScript>> items);
    void SetCountdown(int seconds);
    /// In whole seconds since the year 2000 began, on the game clock.
    int GetUnlockTimestamp() const;
    void SetUnlockTimestamp(int timestamp);
    void Collect();

    int energyToConsume = 0;
    std::vector<Ref<BaseItemScript>> itemsOnConsume;
    int numberOfUses = 1;
    /// The compendium names it among the ways to get its drops.
    bool showInObtaining = true;
};
