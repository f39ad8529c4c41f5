/*
 * Draws random item ids for a chest from a weighted pool, and describes the chest's fields for
 * reflection.
 */
#include "game/progression/chests/RewardChest.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "game/board/items/BaseItemScript.h"
#include "platform/Random.h"

DESCRIBE(RewardChest)
    .Field("displayName", &RewardChest::displayName)
    .Field("resultItem", &RewardChest::resultItem)
    .Field("icon", &RewardChest::icon)
    .Field("isNullChest", &RewardChest::isNullChest)
    .Field("unlockSeconds", &RewardChest::unlockSeconds)
    .Field("requiredItems", &RewardChest::requiredItems)
    .Field("numRandomItems", &RewardChest::numRandomItems)
    .Field("possibleRandomItems", &RewardChest::possibleRandomItems)
    .Field("randomItemWeights", &RewardChest::randomItemWeights);

std::vector<int> RewardChest::PickRandomItemIds() const {
    std::vector<int> pool;
    // Each id goes into the pool once per point of weight, so weights of 3 and 1 make four entries
    // and chances of 3/4 and 1/4. A weight of zero or less adds nothing, and a missing weight
    // makes `at` throw.
    for (std::size_t i = 0; i < possibleRandomItems.size(); ++i)
        pool.insert(pool.end(), std::max(randomItemWeights.at(i), 0), possibleRandomItems[i]->uniqueId);

    std::vector<int> picks;
    while (!pool.empty() && std::ssize(picks) < numRandomItems)
        picks.push_back(pool[Random::Range(0, static_cast<int>(pool.size()))]);
    return picks;
}
