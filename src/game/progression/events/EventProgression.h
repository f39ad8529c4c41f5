#pragma once

#include "engine/content/Asset.h"
#include "game/economy/wallet/Reward.h"

/// The prize tiers of a timed event.
class EventProgression : public Asset {
public:
    /// One tier: the points that reach it and its two prizes.
    struct Stage {
        /// The points that reach it.
        int requiredPoints = 0;
        /// What a player claims there.
        Reward normalReward;
        /// What a VIP claims there in its place.
        Reward vipReward;
    };

    /// In ascending order of points.
    std::vector<Stage> stages;

protected:
    void OnLoaded() override;
};
