#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/IManager.h"

/// Buys products from the store.
class IAPManager : public Component, public IManager {};
