#pragma once

#include "core/object/Event.h"
#include "core/object/GameStatic.h"

#include <string>

class IProgressSource;

/// The game's way to the rewarded-video service. The development configuration leaves the service alone: there the
/// cheat menu's ad-skip switch makes every video available and rewards it at once.
class TarniaRewardedAds {
public:
    enum class PlacementType { PlacementNone, PlacementFlyer, PlacementEnergy, PlacementTimer };

    static constexpr int MaxTimerMinutesToWatchAd = 5;

    /// A video was watched to its end; with the name of its placement. Every subscriber hears it, whoever asked.
    static GameStatic<Event<const std::string&>> RewardedVideoAdRewarded;

    TarniaRewardedAds() = delete;

    static void InitializeAds(const std::string& appKey);
    static void EnterBackground();
    static void ResumeFromBackground();

    /// Empty for `PlacementNone`.
    static std::string PlacementStringForType(PlacementType placement);
    static bool IsRewardedVideoPlacementAvailable(PlacementType placement);
    static void ShowRewardedVideo(PlacementType placement);
    static bool CanExpediteTimerWithAd(const IProgressSource& timer);
};
