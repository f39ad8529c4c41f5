#pragma once

#include "game/foundation/persistence/PersistedObject.h"

struct ValuePackManagerState;

/// Offers value packs for a limited time.
class ValuePackManager : public PersistedManager<ValuePackManagerState> {};
