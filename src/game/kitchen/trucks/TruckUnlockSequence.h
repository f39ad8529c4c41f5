#pragma once

#include "engine/scene/Component.h"

/// The cut-scene that presents a newly repaired food truck, and pays its rewards.
class TruckUnlockSequence : public Component {
public:
    void Play();
};
