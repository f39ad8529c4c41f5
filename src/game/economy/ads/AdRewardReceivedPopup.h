#pragma once

#include "game/menus/DefaultMenu.h"

class MarketCategoryItem;

/// Shows and grants what a video earned.
class AdRewardReceivedPopup : public DefaultMenu {
public:
    void Populate(MarketCategoryItem* rewardItem);
};
