#pragma once

#include "game/menus/DefaultMenu.h"

class Image;
class MarketCategoryItem;
class Text;

/// Shows and grants what a video earned.
class AdRewardReceivedPopup : public DefaultMenu {
public:
    /// Opens the popup for a video that was watched at that placement, and logs it.
    static void Award(MarketCategoryItem& rewardItem, const std::string& placement);

    void Populate(MarketCategoryItem* rewardItem);

    /// Says what was earned, as "3 Eggs RECEIVED!".
    Ref<Text> headerText;
    /// Shows the reward's icon.
    Ref<Image> image;
};
