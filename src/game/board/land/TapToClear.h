#pragma once

#include "game/foundation/notifications/NotificationRef.h"
#include "game/foundation/persistence/PersistedObject.h"

struct TapToClearState {
    bool cleared = false;
    NotificationRef notification;
};

/// Stands over land that is not usable yet, and opens it for a price. The level enables it while it can be reached.
class TapToClear : public PersistedComponent<TapToClearState> {
public:
    bool PreReqsMet() const;
    /// Its requirements are met and its price is affordable.
    bool CanDestroy() const;
    void DestroySelf();
    void ResetSelf();

    bool isFoodTruck = false;
};
