#pragma once

#include "game/foundation/persistence/PersistedObject.h"

struct UniqueIDManagerState {
    int currentID = 0;
};

/// Hands out instance ids that never repeat within a save.
class UniqueIDManager : public PersistedManager<UniqueIDManagerState> {
public:
    int64_t GetUniqueID();
};
