#pragma once

#include "engine/scene/Component.h"

// Scene actions that change the balances directly: nothing flies and nothing is logged.

/// Grants fixed amounts each time it is activated.
class GiveCurrency : public Component {
public:
    void Activate();

    int coins = 0;
    int exp = 0;
    int energy = 0;
};

/// Grants once, as soon as its object comes to life, and takes the object with it.
class GrantCurrency : public Component {
public:
    int goldToGrant = 0;
    int dustToGrant = 0;
    int energyToGrant = 0;

protected:
    void OnStart() override;
    void OnDestroyed() override;
};

/// Grants gems, and more of them to a player who has spent money.
class ResetGameRewards : public Component {
public:
    void Activate();

    int gems = 0;
    int gemsPerDollarSpent = 0;
};
