#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/IManager.h"

class BaseItemScript;
class RewardChestProperties;

enum class RewardChestSize { SMALL, MEDIUM, LARGE };

/// Knows the reward chests that stand on the board.
class RewardChestManager : public Component, public IManager {
public:
    void Initialize() override { ownedChests.clear(); }

    void RegisterChest(RewardChestProperties& chest);
    void DeRegisterChest(RewardChestProperties& chest);
    std::vector<BaseItemScript*> GetChests() const;
    /// The largest size that there is still room for.
    RewardChestSize GetAvailableChestSize() const;

    void DEBUG_AdvanceChestsOneHour();
    void DEBUG_UnlockAllChests();

    int maxLargeChests = 1;
    int maxMediumChests = 3;

    std::vector<Ref<RewardChestProperties>> ownedChests;

private:
    int CountOfSize(RewardChestSize size) const;
};
