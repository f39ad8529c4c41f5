#pragma once

#include "game/foundation/persistence/PersistedObject.h"

struct MarketManagerState;

/// The stock of the daily market.
class MarketManager : public PersistedManager<MarketManagerState> {};
