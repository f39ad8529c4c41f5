/*
 * Keeps the player's energy and refills it by game time. The saved state holds the count and the
 * moment of the next gain; `OnUpdate` compares that moment with the clock and pays out the gains
 * that are due. Changes to the count go through `SetCurrentEnergy`, which raises `EnergyChanged`,
 * while loading writes the state directly and raises the event itself. `Initialize` must run
 * before the interval is used, since it builds the time span from the configured hours, minutes
 * and seconds.
 */
#include "game/economy/energy/EnergyManager.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/foundation/GameTime.h"

#include <cmath>

namespace {

// Splits the seconds into hours, minutes and seconds: 3725 becomes 1, 2 and 5.
std::string CountdownText(int totalSeconds) {
    if (totalSeconds <= 0)
        return {};
    return Format("{0:0}:{1:00}:{2:00}", totalSeconds / 3600, totalSeconds / 60 % 60, totalSeconds % 60);
}

} // namespace

DESCRIBE_SAVED(EnergyManagerState)
    .Field("currentEnergy", &EnergyManagerState::currentEnergy)
    .Field("nextGainTime", &EnergyManagerState::nextGainTime);

DESCRIBE(EnergyManager)
    .Field("maxEnergy", &EnergyManager::maxEnergy)
    .Field("energyGainPerTick", &EnergyManager::energyGainPerTick)
    .Field("energyGainHMS", &EnergyManager::energyGainHMS)
    .Field("energyGainSpeed", &EnergyManager::energyGainSpeed)
    .Property("CurrentEnergy", &EnergyManager::CurrentEnergy, &EnergyManager::SetCurrentEnergy)
    .Property("ActualMaxEnergy", &EnergyManager::ActualMaxEnergy)
    .Property("ActualEnergyGainTime", &EnergyManager::ActualEnergyGainTime)
    .Property("TimeUntilFull", &EnergyManager::TimeUntilFull)
    .Method("AddEnergy", &EnergyManager::AddEnergy)
    .Method("ConsumeEnergy", &EnergyManager::ConsumeEnergy)
    .Method("DEBUG_AddTimeToEnergyGain", &EnergyManager::DEBUG_AddTimeToEnergyGain);

void EnergyManager::Initialize() {
    _energyGainTimeSpan = TimeSpan(energyGainHMS.x, energyGainHMS.y, energyGainHMS.z);
}

void EnergyManager::LoadState(const Value& loadedState) {
    PersistedManager::LoadState(loadedState);
    // Reports the loaded energy as a rise from 0, so listeners receive the count without a
    // separate query.
    EnergyChanged.Raise(0, CurrentEnergy());
}

void EnergyManager::LoadDefaultState() {
    PersistedManager::LoadDefaultState();
    // A new player starts full, with the first gain one whole interval away.
    InternalState() = {ActualMaxEnergy(), GameTime::Now() + ActualEnergyGainTime()};
    EnergyChanged.Raise(0, CurrentEnergy());
}

void EnergyManager::OnUpdate() {
    if (!HasState())
        return;

    const DateTime now = GameTime::Now();
    const TimeSpan interval = ActualEnergyGainTime();
    if (CurrentEnergy() >= ActualMaxEnergy()) {
        // While the energy is full the next gain keeps moving ahead, so spending starts a whole
        // interval's wait instead of paying out at once.
        InternalState().nextGainTime = now + interval;
        return;
    }
    // Catches up after time away. With 5-minute intervals and a gain due in 2 minutes, 16 minutes
    // away bring gains at 2, 7 and 12, and the next is due at 17. Adding the interval to the due
    // time, not to the present, keeps the part already waited.
    while (now > InternalState().nextGainTime && CurrentEnergy() < ActualMaxEnergy()) {
        InternalState().nextGainTime += interval;
        AddEnergy(energyGainPerTick);
    }
}

void EnergyManager::SetCurrentEnergy(int energy) {
    const int before = std::exchange(InternalState().currentEnergy, energy);
    if (before == energy)
        return;
    // Raised once the state holds the new count, so listeners can read `CurrentEnergy`.
    EnergyChanged.Raise(before, energy);
    NotifyStateChanged();
}

void EnergyManager::AddEnergy(int amount) {
    SetCurrentEnergy(CurrentEnergy() + amount);
    // Needed when the amount is 0, as `SetCurrentEnergy` then returns before it notifies.
    NotifyStateChanged();
}

void EnergyManager::ConsumeEnergy(int amount) {
    SetCurrentEnergy(CurrentEnergy() - amount);
}

int EnergyManager::ActualMaxEnergy() const {
    return maxEnergy.IntValue();
}

TimeSpan EnergyManager::ActualEnergyGainTime() const {
    // A speed of 2 turns 5 minutes into 2.5.
    const float ticks = static_cast<float>(_energyGainTimeSpan.Ticks()) / energyGainSpeed.Value();
    // A speed of zero gives no number at all; such energy never comes.
    if (!(std::abs(ticks) < static_cast<float>(TimeSpan::MaxValue.Ticks())))
        return TimeSpan::MaxValue;
    return TimeSpan::FromTicks(static_cast<int64_t>(ticks));
}

int EnergyManager::SecondsPerEnergyGain() const {
    return static_cast<int>(ActualEnergyGainTime().Ticks() / TimeSpan::TicksPerSecond);
}

TimeSpan EnergyManager::TimeUntilFull() const {
    const int missing = ActualMaxEnergy() - CurrentEnergy();
    if (missing < 1)
        return TimeSpan::Zero;

    const TimeSpan untilNextGain = InternalState().nextGainTime - GameTime::Now();
    const int missingThen = missing - energyGainPerTick;
    if (missingThen < 1)
        return untilNextGain;
    // Rounds up because a partly needed gain still takes a whole interval. If 5 are missing and
    // each gain adds 2, the first leaves 3, which take 2 more gains; with 1 minute to the first
    // and 5-minute intervals, that is 11 minutes.
    const int furtherGains = Maths::CeilToInt(static_cast<float>(missingThen) / static_cast<float>(energyGainPerTick));
    return untilNextGain + ActualEnergyGainTime() * furtherGains;
}

const std::string& EnergyManager::GetFormattedTimeRemaining() {
    const TimeSpan remaining = InternalState().nextGainTime - GameTime::Now();
    const auto totalSeconds = static_cast<int>(remaining.Ticks() / TimeSpan::TicksPerSecond);
    // Builds the text again only when the whole second changes. The starting value of -1 agrees
    // with the empty starting text, as such a countdown is empty too.
    if (std::exchange(_prevTotalSeconds, totalSeconds) != totalSeconds)
        _cachedTimeRemaining = CountdownText(totalSeconds);
    return _cachedTimeRemaining;
}

void EnergyManager::DEBUG_AddTimeToEnergyGain(int seconds) {
    InternalState().nextGainTime -= TimeSpan::FromSeconds(seconds);
    NotifyStateChanged();
}
