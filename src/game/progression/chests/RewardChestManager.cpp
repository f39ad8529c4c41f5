/*
 * Keeps the list of chests that register themselves, and works out from it which size still has
 * room. Sizes are counted afresh from the list at each question, so there is no counter to keep in
 * step. The debug methods reach each chest's countdown through the `Consumable` that it requires.
 */
#include "game/progression/chests/RewardChestManager.h"

#include "core/reflection/Describe.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/BaseItemScript.h"
#include "game/progression/chests/RewardChestProperties.h"

#include <algorithm>

namespace {

constexpr int SecondsPerHour = 3600;
/// As an unlock moment: a second after the countdown clock began.
constexpr int LongAgo = 1;

} // namespace

DESCRIBE_ENUM(RewardChestSize, SMALL, MEDIUM, LARGE);

DESCRIBE(RewardChestManager)
    .Field("maxLargeChests", &RewardChestManager::maxLargeChests)
    .Field("maxMediumChests", &RewardChestManager::maxMediumChests)
    .Method("DEBUG_AdvanceChestsOneHour", &RewardChestManager::DEBUG_AdvanceChestsOneHour)
    .Method("DEBUG_UnlockAllChests", &RewardChestManager::DEBUG_UnlockAllChests);

void RewardChestManager::RegisterChest(RewardChestProperties& chest) {
    // Nothing checks for duplicates: a chest registered twice would count twice against the
    // limits, and one deregistration would take out just one of the entries.
    ownedChests.emplace_back(chest);
}

void RewardChestManager::DeRegisterChest(RewardChestProperties& chest) {
    // A chest that is not in the list is passed over, as can happen once `Initialize` has cleared
    // it.
    if (const auto found = std::ranges::find(ownedChests, Ref(&chest)); found != ownedChests.end())
        ownedChests.erase(found);
}

std::vector<BaseItemScript*> RewardChestManager::GetChests() const {
    std::vector<BaseItemScript*> chests;
    for (const Ref<RewardChestProperties>& chest : ownedChests)
        chests.push_back(&chest->RequireComponent<BaseItemScript>());
    return chests;
}

int RewardChestManager::CountOfSize(RewardChestSize size) const {
    return static_cast<int>(std::ranges::count_if(ownedChests, [&](const auto& chest) { return chest->size == size; }));
}

RewardChestSize RewardChestManager::GetAvailableChestSize() const {
    // With limits of 1 and 3, no chests give LARGE, one large chest gives MEDIUM, and one large
    // with three medium gives SMALL.
    if (CountOfSize(RewardChestSize::LARGE) < maxLargeChests)
        return RewardChestSize::LARGE;
    return CountOfSize(RewardChestSize::MEDIUM) < maxMediumChests ? RewardChestSize::MEDIUM : RewardChestSize::SMALL;
}

void RewardChestManager::DEBUG_AdvanceChestsOneHour() {
    for (const Ref<RewardChestProperties>& chest : ownedChests) {
        Consumable& consumable = chest->RequireComponent<Consumable>();
        // Moves the stored moment and not the clock: 10000 becomes 6400.
        consumable.SetUnlockTimestamp(consumable.GetUnlockTimestamp() - SecondsPerHour);
    }
}

void RewardChestManager::DEBUG_UnlockAllChests() {
    for (const Ref<RewardChestProperties>& chest : ownedChests)
        chest->RequireComponent<Consumable>().SetUnlockTimestamp(LongAgo);
}
