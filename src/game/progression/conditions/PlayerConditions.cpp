/*
 * Answers quest questions by reading the player's present state from the app's managers, the
 * current board or a stat each time it is asked. Nothing is stored between checks, so an answer
 * can turn from true back to false when the state changes. Ranges go through one inclusive test,
 * and places through one comparison of world types. The default descriptions are built from the
 * same fields that the checks compare with.
 */
#include "game/progression/conditions/PlayerConditions.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/progression/chests/DailyLogInManager.h"
#include "game/progression/conditions/ConditionQueries.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/stats/MutableValueStat.h"
#include "game/progression/stats/PlayerStatsManager.h"

namespace {

constexpr std::string_view EnergyDescription = "Have at least {0} energy.";

// Both ends count: 5 is between 5 and 10, and so is 10. If min is above max, no value passes.
template <class T>
bool IsBetween(T value, T min, T max) {
    return min <= value && value <= max;
}

bool IsIn(WorldType worldType) {
    return ConditionQueries::Board().worldType == worldType;
}

} // namespace

DESCRIBE(EnergyCondition)
    .Field("minEnergy", &EnergyCondition::minEnergy)
    .Field("maxEnergy", &EnergyCondition::maxEnergy)
    .Field("minEnergy2", &EnergyCondition::minEnergy2)
    .Field("maxEnergy2", &EnergyCondition::maxEnergy2);

DESCRIBE(ChargeEnergyCondition)
    .Field("minEnergy", &ChargeEnergyCondition::minEnergy)
    .Field("maxEnergy", &ChargeEnergyCondition::maxEnergy);

DESCRIBE(HaveChargeCondition)
    .Field("minCharge", &HaveChargeCondition::minCharge)
    .Field("maxCharge", &HaveChargeCondition::maxCharge);

DESCRIBE(StatValueCondition)
    .Field("stat", &StatValueCondition::stat)
    .Field("minValue", &StatValueCondition::minValue)
    .Field("maxValue", &StatValueCondition::maxValue);

DESCRIBE(TotalCustomersFedCondition).Field("requiredAmount", &TotalCustomersFedCondition::requiredAmount);

DESCRIBE(EnteredExpeditionCondition);
DESCRIBE(EnteredFarmCondition);
DESCRIBE(MergeSceneEnteredCondition);
DESCRIBE(DailyChestCollectedCondition);
DESCRIBE(DidResetGameStateCondition);
DESCRIBE(ImpossibleCondition);

// Either range is enough. A second range left at its defaults runs from 0 to 0, so an energy of
// exactly 0 then meets the condition too, whatever the first range says.
bool EnergyCondition::CheckConditions() {
    const int energy = AppInterface::EnergyManager->CurrentEnergy();
    return IsBetween(energy, minEnergy, maxEnergy) || IsBetween(energy, minEnergy2, maxEnergy2);
}

// Names the lower end of the first range only; the other three limits don't show in the text.
std::string EnergyCondition::DefaultDescription() const {
    return Format(EnergyDescription, minEnergy);
}

bool ChargeEnergyCondition::CheckConditions() {
    return IsBetween(AppInterface::PlayerLevelManager->CurrentExperience(), minEnergy, maxEnergy);
}

std::string ChargeEnergyCondition::DefaultDescription() const {
    return Format(EnergyDescription, minEnergy);
}

// Both parts must hold at once: the right level doesn't count while the player is on a board of
// another world type.
bool HaveChargeCondition::CheckConditions() {
    return IsIn(WorldType::MERGE) && IsBetween(AppInterface::PlayerLevelManager->CurrentLevel(), minCharge, maxCharge);
}

std::string HaveChargeCondition::DefaultDescription() const {
    return Format("Reach level {0}.", minCharge);
}

bool StatValueCondition::CheckConditions() {
    return IsBetween(stat.Value(), minValue, maxValue);
}

// A reference without a stat object has no name to show, so the text ends after "Improve ".
std::string StatValueCondition::DefaultDescription() const {
    return Format("Improve {0}", stat.statValue ? stat.statValue->NameWithoutPrefix() : std::string());
}

// There is no upper limit: with 20 required, 19 fails, and 20 or more passes.
bool TotalCustomersFedCondition::CheckConditions() {
    return AppInterface::PlayerStatsManager->customersFedStat->IntValue() >= requiredAmount;
}

std::string TotalCustomersFedCondition::DefaultDescription() const {
    return Format("Feed {0} total customers.", requiredAmount);
}

// With a level set, the world type is not looked at: the current level's unlock id must match.
// While no level is loaded, `MustTravel` is true, so this is false.
bool EnteredExpeditionCondition::CheckConditions() {
    return levelToGoTo ? !MustTravel() : IsIn(WorldType::EXPEDITION);
}

bool EnteredFarmCondition::CheckConditions() {
    return IsIn(WorldType::MERGE);
}

bool DailyChestCollectedCondition::CheckConditions() {
    return !AppInterface::DailyLogInManager->ReadyToCollect();
}

bool DidResetGameStateCondition::CheckConditions() {
    return AppInterface::PersistenceManager->DidResetGameState();
}
