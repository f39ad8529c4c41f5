/*
 * Offers a few market items as the reward for a video, then passes the chosen one on once the
 * video is rewarded. A tap on the balloon opens the popup, and Populate makes the cards. Picking a
 * card remembers the item, subscribes to the reward event and starts the video; the event then
 * closes the menu and calls Award.
 */
#include "game/economy/ads/AdRewardSelectionPopup.h"

#include "core/reflection/Describe.h"
#include "game/economy/ads/AdRewardReceivedPopup.h"
#include "game/economy/ads/TarniaRewardedAds.h"
#include "game/economy/market/MarketCategory.h"
#include "game/economy/market/MarketItemView.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"

DESCRIBE(FlyerAdScript).Method("DidTapItemUi", &FlyerAdScript::DidTapItemUi);

DESCRIBE(AdRewardSelectionPopup)
    .Field("rewardMarketCategory", &AdRewardSelectionPopup::rewardMarketCategory, FieldFlags::Required)
    .Field("itemViewPrefab", &AdRewardSelectionPopup::itemViewPrefab, FieldFlags::Required)
    .Field("rewardsParent", &AdRewardSelectionPopup::rewardsParent, FieldFlags::Required);

namespace {

// The cutoff is in gems, and gold prices are compared at the exchange rate: at 50 gold to a gem,
// 500 gold still passes and 501 does not. Costs in other currencies are never too dear.
bool IsTooDear(const StoreCost& cost) {
    constexpr int Cutoff = AdRewardSelectionPopup::MaxGemsPriceCutoff;
    if (cost.costType == CostType::Gems)
        return cost.currencyCost > Cutoff;
    return cost.costType == CostType::Gold &&
           static_cast<float>(cost.currencyCost) > AppInterface::CurrencyManager->gemsToGold * Cutoff;
}

} // namespace

void FlyerAdScript::DidTapItemUi() {
    AppInterface::UIManager->ShowAdRewardSelectionPopup(this);
}

void AdRewardSelectionPopup::Populate(FlyerAdScript* adFlyer) {
    _flyerAdScript = adFlyer;
    int shown = 0;
    for (const auto& offer : AppInterface::MarketManager->GetAvailableItems(rewardMarketCategory)) {
        if (IsTooDear(offer->Cost()))
            continue;
        const auto forVideo = AvailableItemInfo::AdItemInfo(*offer->Item);
        forVideo->Category = rewardMarketCategory;
        Instantiate(itemViewPrefab, rewardsParent)
            ->Populate(forVideo, {}, Weak(this, &AdRewardSelectionPopup::InitiateEnergyAdWatch));
        // Only cards that were made count, so offers skipped for their price do not use up a
        // place.
        if (++shown == MaxItemsToShow)
            return;
    }
}

void AdRewardSelectionPopup::InitiateEnergyAdWatch(MarketCategoryItem& entry) {
    _rewardItem = &entry;
    // Unsubscribing first keeps a single subscription when a second card is tapped before a reward
    // came; two would award twice.
    TarniaRewardedAds::RewardedVideoAdRewarded.Unsubscribe(this);
    TarniaRewardedAds::RewardedVideoAdRewarded.Subscribe(this, &AdRewardSelectionPopup::RewardedVideoAdRewardedEvent);
    // The item and the subscription must be in place by now, since in ad-skip mode the event is
    // raised inside this call.
    TarniaRewardedAds::ShowRewardedVideo(TarniaRewardedAds::PlacementType::PlacementFlyer);
    if (_flyerAdScript)
        Destroy(_flyerAdScript->Owner());
}

void AdRewardSelectionPopup::RewardedVideoAdRewardedEvent(const std::string& placement) {
    // The event is shared by all placements, so staying subscribed would let a later video
    // elsewhere award this item again.
    TarniaRewardedAds::RewardedVideoAdRewarded.Unsubscribe(this);
    CloseMenu();
    AdRewardReceivedPopup::Award(*_rewardItem, placement);
}
