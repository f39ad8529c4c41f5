#pragma once

#include "core/object/Ref.h"
#include "engine/content/Asset.h"

#include <vector>

class BaseItemScript;
class Sprite;

/// A kind of reward chest.
class RewardChest : public Asset {
public:
    /// Independent weighted draws, so an id may come up again. Empty if nothing has any weight.
    std::vector<int> PickRandomItemIds() const;

    /// Not read by the game yet.
    std::string displayName;
    /// Not read by the game yet.
    Ref<BaseItemScript> resultItem;
    /// Not read by the game yet.
    Sprite* icon = nullptr;
    /// Not read by the game yet.
    bool isNullChest = false;
    /// Not read by the game yet.
    int unlockSeconds = 0;
    /// Not read by the game yet.
    std::vector<Ref<BaseItemScript>> requiredItems;
    /// How many random items are drawn.
    int numRandomItems = 0;
    /// The items that may be drawn, each weighted by `randomItemWeights`.
    std::vector<Ref<BaseItemScript>> possibleRandomItems;
    /// One for each possible item.
    std::vector<int> randomItemWeights;
};
