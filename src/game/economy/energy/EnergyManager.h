#pragma once

#include "core/maths/Vectors.h"
#include "core/time/DateTime.h"
#include "game/foundation/persistence/PersistedObject.h"
#include "game/progression/stats/StatRef.h"

struct EnergyManagerState {
    int currentEnergy = 0;
    /// Game time.
    DateTime nextGainTime;
};

/// The player's energy, which comes back with time up to a maximum. Spending and granting know no limits.
class EnergyManager : public PersistedManager<EnergyManagerState> {
public:
    /// The player's energy now; it may be above the maximum, or below zero.
    int CurrentEnergy() const { return InternalState().currentEnergy; }
    void SetCurrentEnergy(int energy);
    /// Adds energy, even past the maximum; a negative amount takes some away.
    void AddEnergy(int amount);
    /// Takes energy away, even below zero.
    void ConsumeEnergy(int amount);

    /// The most energy that time brings back.
    int ActualMaxEnergy() const;
    /// The time for each gain, at the present gain speed.
    TimeSpan ActualEnergyGainTime() const;
    int SecondsPerEnergyGain() const;
    /// Time until time has brought the energy back to the maximum; zero if it is there.
    TimeSpan TimeUntilFull() const;
    /// The countdown to the next gain; empty once that is due.
    const std::string& GetFormattedTimeRemaining();
    /// For testing: brings the next gain that many seconds closer.
    void DEBUG_AddTimeToEnergyGain(int seconds);

    void Initialize() override;
    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;

    /// The old count and the new one.
    Event<int, int> EnergyChanged;

    /// The energy to which it refills by itself.
    StatRef maxEnergy = StatRef::WithConst(80);
    /// The energy that each tick adds.
    int energyGainPerTick = 1;
    /// How long a tick takes: hours, minutes and seconds.
    Vector3Int energyGainHMS{0, 5, 0};
    /// Divides the gain interval.
    StatRef energyGainSpeed = StatRef::WithConst(1);

private:
    void OnUpdate() override;

    TimeSpan _energyGainTimeSpan;
    int _prevTotalSeconds = -1;
    std::string _cachedTimeRemaining;
};
