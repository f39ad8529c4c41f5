#pragma once

#include "core/time/DateTime.h"
#include "game/foundation/notifications/NotificationRef.h"
#include "game/foundation/persistence/PersistedItemComponent.h"

struct RepairableState {
    bool startWithUI = false;
    NotificationRef notification;
    DateTime repairStartTime;
    bool isRepairing = false;
};

/// A broken item that is repaired with items from the pantry.
class Repairable : public PersistedItemComponent<RepairableState> {
public:
    static inline GameStatic<Event<Repairable&>> Repaired;

    /// Follows `repairedItem` through items that are repairable themselves. Null if it only clears.
    BaseItemScript* FinalRepairedItem() const;

    Ref<BaseItemScript> requiredItem;
    int requiredItemCount = 1;
    Ref<BaseItemScript> repairedItem;
};
