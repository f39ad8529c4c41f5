/*
 * Tells the player what a video earned and hands it over. Award opens the popup and logs the event
 * but grants nothing itself; the contents are granted by Populate, so filling the popup twice with
 * the same reward would grant it twice.
 */
#include "game/economy/ads/AdRewardReceivedPopup.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/market/MarketCategoryItem.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"

DESCRIBE(AdRewardReceivedPopup)
    .Field("headerText", &AdRewardReceivedPopup::headerText, FieldFlags::Required)
    .Field("image", &AdRewardReceivedPopup::image, FieldFlags::Required);

void AdRewardReceivedPopup::Award(MarketCategoryItem& rewardItem, const std::string& placement) {
    AppInterface::UIManager->ShowAdRewardReceivedPopup(&rewardItem);
    AppInterface::AnalyticsEventService->LogCustomEvent(
        "ads", {{"type", placement}, {"item_expedited", nullptr}, {"reward_received", rewardItem.DisplayName()}});
}

void AdRewardReceivedPopup::Populate(MarketCategoryItem* rewardItem) {
    // The cheat menu opens it empty.
    if (!rewardItem)
        return;
    headerText->SetText(Format("{0} {1} RECEIVED!", rewardItem->Quantity(), rewardItem->DisplayName()));
    image->sprite = rewardItem->Icon();
    // The layout is brought up to date first, because the next line reads the image's position and
    // the new header text may have moved it.
    Ui::UpdateLayout();
    rewardItem->pack->GrantContents(image->Owner().Position(), /*fromUI=*/true);
}
