#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class Sprite;

/// A celebration, with its reward, that a designer sets off.
class ShowCelebration : public Component {
public:
    /// Opens the celebration window and pays the reward.
    void Activate();

    /// The window's title.
    std::string text;
    /// The picture shown; empty keeps the window's own.
    Sprite* icon = nullptr;
    /// A level number shown on the picture; 0 shows none.
    int level = 0;
    /// Energy paid.
    int energy = 0;
    /// Gems paid.
    int gems = 0;
    /// Gold paid.
    int coins = 0;
    /// Experience paid.
    int exp = 0;
    /// Items paid, each as many times as the count at the same place in `rewardItemCounds`.
    std::vector<Ref<BaseItemScript>> rewardItems;
    /// How many of each item of `rewardItems`; an item without a count is not paid.
    std::vector<int> rewardItemCounds;
    /// The compendium's chain that starts with this item is shown in place of the icon.
    Ref<BaseItemScript> mergeChainBase;
};
