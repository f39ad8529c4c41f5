/*
 * Counts played seconds up to the interval, holds there until a collection, and steps through the
 * reward days. `CollectDayReward` restarts the count, and `OnUpdate` alone starts a new cycle.
 */
#include "game/progression/chests/DailyLogInManager.h"

#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

namespace {

// At the default of 72000 s neighbouring floats are about 0.008 apart, so there the time is ready
// only once it rounds to the interval itself.
constexpr float ReadyTolerance = 0.001f;

} // namespace

DESCRIBE(DailyLogInManager)
    .Field("maxSecondsSinceCollection", &DailyLogInManager::maxSecondsSinceCollection)
    .Field("tutorialStepCutoff", &DailyLogInManager::tutorialStepCutoff)
    .Field("DailyRewardItems", &DailyLogInManager::DailyRewardItems)
    .Property("ReadyToCollect", &DailyLogInManager::ReadyToCollect)
    .Property("DailyLogInsCollected", &DailyLogInManager::DailyLogInsCollected);

bool DailyLogInManager::IsAvailable() const {
    const TutorialManager* tutorial = AppInterface::TutorialManager;
    return tutorial && tutorial->HasState() && tutorial->CurrentStep() >= tutorialStepCutoff;
}

bool DailyLogInManager::ReadyToCollect() const {
    return std::abs(static_cast<float>(secondsSinceCollection) - maxSecondsSinceCollection) < ReadyTolerance;
}

BaseItemScript* DailyLogInManager::GetRewardForDay(int day) const {
    // With 7 rewards, days 1 to 7 read entries 0 to 6, while days 0 and 8 give null.
    return day >= 1 && day <= GetMaximumDaysToCollect() ? DailyRewardItems[day - 1].Get() : nullptr;
}

// Does not check readiness itself; the caller must do so first.
void DailyLogInManager::CollectDayReward() {
    secondsSinceCollection = 0;
    ++collectedDays;
}

void DailyLogInManager::OnUpdate() {
    if (!IsAvailable())
        return;
    // The cap matters because `ReadyToCollect` tests for closeness to the interval, and a count
    // running past it would stop being ready.
    secondsSinceCollection = std::min<double>(secondsSinceCollection + Time::DeltaTime(), maxSecondsSinceCollection);
    // After the last of 7 days the count stays at 7 until the next interval is full, so the list
    // shows every day as collected until then.
    if (ReadyToCollect() && collectedDays >= GetMaximumDaysToCollect())
        collectedDays = 0;
}
