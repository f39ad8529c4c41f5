#pragma once

#include "engine/scene/Component.h"

// Scene actions that change the balances directly: nothing flies and nothing is logged.

/// Grants fixed amounts each time it is activated.
class GiveCurrency : public Component {
public:
    /// Adds the gold, experience and energy.
    void Activate();

    /// Gold added; a negative amount takes some away.
    int coins = 0;
    /// Experience added; 0 or less adds none.
    int exp = 0;
    /// Energy added; 0 or less adds none.
    int energy = 0;
};

/// Grants once, as soon as its object comes to life, and takes the object with it.
class GrantCurrency : public Component {
public:
    /// Gold added.
    int goldToGrant = 0;
    /// Dust added.
    int dustToGrant = 0;
    /// Energy added.
    int energyToGrant = 0;

protected:
    void OnStart() override;
    void OnDestroyed() override;
};

/// Grants gems, and more of them to a player who has spent money.
class ResetGameRewards : public Component {
public:
    /// Adds `gems`, and `gemsPerDollarSpent` for each dollar the player has spent in the store.
    void Activate();

    /// Gems that every player gets.
    int gems = 0;
    /// Gems more for each dollar spent in the store, rounded.
    int gemsPerDollarSpent = 0;
};
