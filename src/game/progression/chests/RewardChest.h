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

    std::string displayName;
    Ref<BaseItemScript> resultItem;
    Sprite* icon = nullptr;
    bool isNullChest = false;
    int unlockSeconds = 0;
    std::vector<Ref<BaseItemScript>> requiredItems;
    int numRandomItems = 0;
    std::vector<Ref<BaseItemScript>> possibleRandomItems;
    /// One for each possible item.
    std::vector<int> randomItemWeights;
};
