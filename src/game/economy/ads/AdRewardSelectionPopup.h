#pragma once

#include "game/kitchen/idle/FlyerScript.h"
#include "game/menus/DefaultMenu.h"

class MarketCategory;
class MarketCategoryItem;
class MarketItemView;

/// The balloon that offers something from the market for watching a video.
class FlyerAdScript : public FlyerScript {
public:
    /// Opens the popup that lets the player pick the video's reward.
    void DidTapItemUi() override;
};

/// Lets the player pick what a video will earn.
class AdRewardSelectionPopup : public DefaultMenu {
public:
    static constexpr int MaxGemsPriceCutoff = 10;
    static constexpr int MaxItemsToShow = 3;

    void Populate(FlyerAdScript* adFlyer);

    /// The market category whose offers may be picked; offers that cost more than 10 gems are left out.
    MarketCategory* rewardMarketCategory = nullptr;
    /// The card made for each reward that may be picked.
    Ref<MarketItemView> itemViewPrefab;
    /// The cards are made under this, at most three.
    Ref<SceneObject> rewardsParent;

private:
    void InitiateEnergyAdWatch(MarketCategoryItem& entry);
    void RewardedVideoAdRewardedEvent(const std::string& placement);

    Ref<FlyerAdScript> _flyerAdScript;
    MarketCategoryItem* _rewardItem = nullptr;
};
