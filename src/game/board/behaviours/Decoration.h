#pragma once

#include "game/foundation/persistence/PersistedItemComponent.h"

struct DecorationState {
    bool isActive = false;
};

/// An item for the decoration cells, which may carry lasting boosts.
class Decoration : public PersistedItemComponent<DecorationState> {
public:
    void SetEffectActive(bool active);
};
