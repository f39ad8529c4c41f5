#pragma once

#include "core/containers/OrderedMap.h"
#include "core/time/DateTime.h"
#include "game/foundation/persistence/PersistedObject.h"
#include "game/progression/stats/StatRef.h"

class MutableValueStat;
class PurchasablePack;
class StatModifier;

struct PlayerStatsManagerState {
    int mergesMade = 0;
    int customersFedSinceLastRareReward = 0;
    OrderedMap<int, int> customersFedPerItem;
    /// By the customer's item id, then by the id of what was served.
    OrderedMap<int, OrderedMap<int, int>> customersFedPerPrefabPerItem;
    DateTime speedBoostExpiresUTC;
    bool isSpeedBoostActive = false;
    int scrapsStorageBonus = 0;
};

/// The player's lifetime tallies, and the timed speed boost.
class PlayerStatsManager : public PersistedManager<PlayerStatsManagerState> {
public:
    static constexpr const char* TimesPurchasedSpeedBoostSetting = "TimesPurchasedSpeedBoost";

    /// How many merges the player has made.
    int MergesMade() const { return InternalState().mergesMade; }
    void SetMergesMade(int count) { Store(InternalState().mergesMade, count); }
    int CustomersFedSinceLastRareReward() const { return InternalState().customersFedSinceLastRareReward; }
    void SetCustomersFedSinceLastRareReward(int count) {
        Store(InternalState().customersFedSinceLastRareReward, count);
    }
    int ScrapsStorageBonus() const { return InternalState().scrapsStorageBonus; }
    void SetScrapsStorageBonus(int bonus) { Store(InternalState().scrapsStorageBonus, bonus); }

    /// The stat that counts the customers served.
    MutableValueStat* CustomersFed() const { return customersFedStat; }
    void FedCustomerItem(int customerID, int itemID);
    int GetCustomersFedItem(int itemID) const;
    int GetTimesCustomerFedItem(int customerID, int itemID) const;
    /// From 0 to 100. It grows with every customer since the last rare reward.
    float PercentChanceForCustomerRareReward(const StatRef& baseRewardChance) const;

    /// The speed boost is running.
    bool SpeedBoostActive() const { return InternalState().isSpeedBoostActive; }
    /// Time left on the speed boost.
    TimeSpan SpeedBoostTimeRemaining() const;
    const std::vector<StatModifier*>& SpeedBoostStats() const { return speedBoostStats; }
    PurchasablePack* SpeedBoostPack() const { return speedBoostAndroidPack; }
    /// Kept outside the save.
    int TimesPurchasedSpeedBoost() const;
    void SetTimesPurchasedSpeedBoost(int times);
    /// Starts the period afresh, even while one runs, and grants the pack.
    void ActivateSpeedBoost();
    /// Ends the speed boost now.
    void DeactivateSpeedBoost() { SetSpeedBoostActive(false); }
    void SetSpeedBoostActive(bool isActive);

    /// Multiplies the coins that a customer pays.
    StatRef customerGoldBoost = StatRef::One();
    /// Added to the chance of a customer's rare reward, from 0 to 1, for each customer served since the last one.
    StatRef customerRareRewardIncrease = StatRef::Zero();
    /// The saved stat that counts the customers served.
    MutableValueStat* customersFedStat = nullptr;
    /// The pack that the speed boost grants when it starts, and that sells it.
    PurchasablePack* speedBoostAndroidPack = nullptr;
    /// Not read by the game yet; the same pack serves every platform.
    PurchasablePack* speedBoostIOSPack = nullptr;
    /// Days that a speed boost lasts.
    int speedBoostDurationDays = 7;
    /// The modifiers that are active while the boost runs.
    std::vector<StatModifier*> speedBoostStats;

private:
    void OnUpdate() override;
    void Store(int& field, int value);
};
