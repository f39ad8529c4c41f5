#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/IManager.h"

/// Sends waves of flying rewards across the home level.
class IdleProgressManager : public Component, public IManager {
public:
    void ClearIdleWave();
};
