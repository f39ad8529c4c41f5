#pragma once

#include "core/maths/Vectors.h"
#include "core/time/TimeSpan.h"
#include "game/foundation/persistence/PersistedObject.h"

struct CurrencyManagerState {
    /// The player's gold.
    int goldAmount = 0;
    /// The player's dust.
    int dustAmount = 0;
    /// The player's gems.
    int gemsAmount = 0;
};

/// The player's wallet. No balance goes below zero.
class CurrencyManager : public PersistedManager<CurrencyManagerState> {
public:
    /// The player's gold; setting it never goes below zero.
    int GoldAmount() const { return InternalState().goldAmount; }
    /// The player's dust; setting it never goes below zero.
    int DustAmount() const { return InternalState().dustAmount; }
    /// The player's gems; setting it never goes below zero.
    int GemsAmount() const { return InternalState().gemsAmount; }
    void SetGoldAmount(int amount);
    void SetDustAmount(int amount);
    void SetGemsAmount(int amount);
    // A negative amount takes away.
    /// Adds gold; a negative amount takes some away, down to zero.
    void AddGold(int amount);
    /// Adds dust; a negative amount takes some away, down to zero.
    void AddDust(int amount);
    /// Adds gems; a negative amount takes some away, down to zero.
    void AddGems(int amount);

    /// With less than this left, finishing a timer is free.
    TimeSpan FreeExpditeTime() const;
    /// The gems that finish a timer now.
    int GetExpediteCost(TimeSpan timeRemaining) const;

    /// Real money spent in the store. It is a preference, and so not part of the save.
    int TotalCentsSpent() const;
    void SetTotalCentsSpent(int cents);

    void Initialize() override;
    void LoadDefaultState() override;

    /// How much gold a gem is worth, when a price in gold is shown in gems.
    float gemsToGold = 10;
    /// The gems of a new game.
    int startingGems = 100;
    /// A wait shorter than this may be cut short for free: hours, minutes and seconds.
    Vector3Int freeExpediteTimeHMS{0, 0, 30};
    /// Ascending upper bounds; the last bucket has none in effect.
    std::vector<Vector3Int> expediteTimeCostBuckets;
    /// Gems for each minute inside the bucket at the same position.
    std::vector<float> expediteTimeCosts;

private:
    void SetBalance(int& balance, int64_t amount);

    std::vector<TimeSpan> _expediteTimeSpans;
};
