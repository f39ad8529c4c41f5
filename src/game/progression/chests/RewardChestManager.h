#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/IManager.h"

class BaseItemScript;
class RewardChestProperties;

/// How big a reward chest is; the board holds only so many large and medium ones.
enum class RewardChestSize {
    /// As many as there are.
    SMALL,
    /// Up to `maxMediumChests`.
    MEDIUM,
    /// Up to `maxLargeChests`.
    LARGE,
};

/// Knows the reward chests that stand on the board.
class RewardChestManager : public Component, public IManager {
public:
    void Initialize() override { ownedChests.clear(); }

    void RegisterChest(RewardChestProperties& chest);
    void DeRegisterChest(RewardChestProperties& chest);
    std::vector<BaseItemScript*> GetChests() const;
    /// The largest size that there is still room for.
    RewardChestSize GetAvailableChestSize() const;

    /// For testing: brings every chest's opening an hour closer.
    void DEBUG_AdvanceChestsOneHour();
    /// For testing: makes every chest ready to open.
    void DEBUG_UnlockAllChests();

    /// How many large chests may stand on the board at once.
    int maxLargeChests = 1;
    /// How many medium chests may stand on the board at once; past both limits chests are small.
    int maxMediumChests = 3;

    std::vector<Ref<RewardChestProperties>> ownedChests;

private:
    int CountOfSize(RewardChestSize size) const;
};
