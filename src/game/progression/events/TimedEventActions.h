#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/binding/PropertyRef.h"

/// Switches the timed events on, which starts the first of them.
class UnlockTimedEvents : public Component {
public:
    /// Switches the timed events on.
    void Activate();
};

/// What a prize's button does.
class ClaimEventRewardAction : public Component {
public:
    /// Claims the prize, plain or VIP, that the button stands for.
    void Activate();

    /// Gives an `ActiveEventTierRewardInfo`.
    PropertyRef rewardProperty{this};
};
