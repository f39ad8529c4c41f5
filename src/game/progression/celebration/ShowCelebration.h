#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class Sprite;

/// A celebration, with its reward, that a designer sets off.
class ShowCelebration : public Component {
public:
    void Activate();

    std::string text;
    Sprite* icon = nullptr;
    int level = 0;
    int energy = 0;
    int gems = 0;
    int coins = 0;
    int exp = 0;
    std::vector<Ref<BaseItemScript>> rewardItems;
    std::vector<int> rewardItemCounds;
    /// The compendium's chain that starts with this item is shown in place of the icon.
    Ref<BaseItemScript> mergeChainBase;
};
