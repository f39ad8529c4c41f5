/*
 * Passes the game's requests to the platform's rewarded-video service and turns its reward
 * callback into an event. Calls look the service up afresh and cope with its absence: life-cycle
 * calls then do nothing, while availability and showing fall back on the ad-skip switch.
 * InitializeAds has to run before real videos can reward anything, as it installs the callback.
 */
#include "game/economy/ads/TarniaRewardedAds.h"

#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameConfig.h"
#include "game/menus/debug/DebugMenuScript.h"
#include "game/menus/overlays/IProgressSource.h"
#include "platform/Platform.h"
#include "platform/RewardedVideos.h"

namespace {

/// Null in development, and where there is none.
IRewardedVideos* Service() {
    return AppInterface::Config->IsProduction() ? Platform::RewardedVideos() : nullptr;
}

// False as long as no debug menu exists.
bool SkipsVideos() {
    return DebugMenuScript::Instance && DebugMenuScript::Instance->IsAdSkipMode();
}

} // namespace

GameStatic<Event<const std::string&>> TarniaRewardedAds::RewardedVideoAdRewarded;

void TarniaRewardedAds::InitializeAds(const std::string& appKey) {
    if (IRewardedVideos* service = Service())
        service->Start(appKey, [](const std::string& placement) { RewardedVideoAdRewarded.Raise(placement); });
}

void TarniaRewardedAds::EnterBackground() {
    if (IRewardedVideos* service = Service())
        service->SetAppPaused(true);
}

void TarniaRewardedAds::ResumeFromBackground() {
    if (IRewardedVideos* service = Service())
        service->SetAppPaused(false);
}

// The service is asked for a placement by this name, and subscribers receive a name too, so a
// change here reaches both.
std::string TarniaRewardedAds::PlacementStringForType(PlacementType placement) {
    switch (placement) {
    case PlacementType::PlacementFlyer: return "Flier";
    case PlacementType::PlacementEnergy: return "Store_Energy";
    case PlacementType::PlacementTimer: return "Timer_Expedite";
    case PlacementType::PlacementNone: break;
    }
    return {};
}

bool TarniaRewardedAds::IsRewardedVideoPlacementAvailable(PlacementType placement) {
    const IRewardedVideos* service = Service();
    // Without a service, a video counts as available only if ShowRewardedVideo would reward it by
    // skipping.
    if (!service)
        return SkipsVideos();
    // PlacementNone asks whether a video is ready at all; a named placement must also be under its
    // cap.
    return service->IsVideoReady() && (placement == PlacementType::PlacementNone ||
                                       !service->IsPlacementCapped(PlacementStringForType(placement)));
}

void TarniaRewardedAds::ShowRewardedVideo(PlacementType placement) {
    // With neither a service nor ad-skip the call does nothing and no reward follows, so callers
    // should check availability first.
    if (IRewardedVideos* service = Service())
        service->Show(PlacementStringForType(placement));
    else if (SkipsVideos())
        RewardedVideoAdRewarded.Raise(PlacementStringForType(placement));
}

bool TarniaRewardedAds::CanExpediteTimerWithAd(const IProgressSource& timer) {
    const TimeSpan left = timer.TimeRemaining();
    // The limit is exclusive: 4:59 left qualifies, 5:00 does not. A timer that would cost nothing
    // to finish is not worth a video.
    return left < TimeSpan::FromMinutes(MaxTimerMinutesToWatchAd) &&
           AppInterface::CurrencyManager->GetExpediteCost(left) != 0 &&
           IsRewardedVideoPlacementAvailable(PlacementType::PlacementTimer);
}
