#pragma once

#include "game/foundation/persistence/PersistedObject.h"

struct MarketManagerState;

/// The stock of the daily market.
class MarketManager : public PersistedManager<MarketManagerState> {
public:
    bool Unlocked() const;
    void SetUnlocked(bool unlocked);
    void SetNewItemsAvailable(bool available);
};
