#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/binding/PropertyRef.h"

/// Switches the timed events on, which starts the first of them.
class UnlockTimedEvents : public Component {
public:
    void Activate();
};

/// What a prize's button does.
class ClaimEventRewardAction : public Component {
public:
    void Activate();

    /// Gives an `ActiveEventTierRewardInfo`.
    PropertyRef rewardProperty{this};
};
