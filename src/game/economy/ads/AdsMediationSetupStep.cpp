/*
 * Ties the rewarded-video service to the app's life cycle: startup initializes it with the
 * platform's key, and going to the background or coming back is passed on to it.
 */
#include "game/economy/ads/AdsMediationSetupStep.h"

#include "core/reflection/Describe.h"
#include "game/economy/ads/TarniaRewardedAds.h"
#include "platform/Platform.h"

DESCRIBE(AdsMediationSetupStep)
    .Field("androidAppKey", &AdsMediationSetupStep::androidAppKey)
    .Field("iosAppKey", &AdsMediationSetupStep::iosAppKey);

void AdsMediationSetupStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    // Only iOS is tested for, so any other platform, an editor or desktop included, gets the
    // Android key.
    TarniaRewardedAds::InitializeAds(Platform::Device().Facts().platform == RuntimePlatform::IOS ? iosAppKey
                                                                                                 : androidAppKey);
}

void AdsMediationSetupStep::BackgroundExecution(ExecutionStepQueue&, StepMetadata&) {
    TarniaRewardedAds::EnterBackground();
}

void AdsMediationSetupStep::ResumeExecution(ExecutionStepQueue&, StepMetadata&) {
    TarniaRewardedAds::ResumeFromBackground();
}
