#pragma once

#include "engine/content/Asset.h"
#include "game/economy/wallet/Reward.h"

/// The prize tiers of a timed event.
class EventProgression : public Asset {
public:
    struct Stage {
        int requiredPoints = 0;
        Reward normalReward;
        Reward vipReward;
    };

    /// In ascending order of points.
    std::vector<Stage> stages;

protected:
    void OnLoaded() override;
};
