/*
 * Provides two startup steps: one registers the callback that logs a new user once the tracking
 * permission is answered, the other starts the attribution service from its settings. The callback
 * shares the logged-user flag of the session manager with `AnalyticsEventServiceNew`, so whichever
 * sets it first sends the new-user record.
 */
#include "game/economy/attribution/AttributionSteps.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/attribution/ATTManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/startup/SessionManager.h"
#include "platform/Platform.h"

namespace {

void LogNewUserWith(ATTStatus status) {
    // The callback may report more than once; after the first report the flag ends it here. Any
    // status counts, a refusal included, and is sent along by name.
    if (AppInterface::SessionManager->HasLoggedUser())
        return;
    AppInterface::SessionManager->SetHasLoggedUser(true);

    AnalyticsEventService& analytics = *AppInterface::AnalyticsEventService;
    analytics.LogPlayerIdentifier();
    analytics.LogNewUser();
    analytics.LogCustomEvent("att_authorization_status", {{"authorizationStatus", NameOf(status)}});
}

} // namespace

DESCRIBE_ENUM(AttributionLogLevel, Verbose, Debug, Info, Warn, Error, Suppress);

DESCRIBE(AttributionSecret)
    .Field("id", &AttributionSecret::id)
    .Field("info1", &AttributionSecret::info1)
    .Field("info2", &AttributionSecret::info2)
    .Field("info3", &AttributionSecret::info3)
    .Field("info4", &AttributionSecret::info4);

DESCRIBE(AttributionSettings)
    .Field("appToken", &AttributionSettings::appToken)
    .Field("logLevel", &AttributionSettings::logLevel)
    .Field("sendInBackground", &AttributionSettings::sendInBackground)
    .Field("eventBuffering", &AttributionSettings::eventBuffering)
    .Field("launchDeferredDeeplink", &AttributionSettings::launchDeferredDeeplink)
    .Field("appSecret", &AttributionSettings::appSecret);

DESCRIBE(ATTManagerSetupStep);
DESCRIBE(AttributionSetupStep).Field("attribution", &AttributionSetupStep::attribution, FieldFlags::Required);

void ATTManagerSetupStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    // Has to run before permission is requested, or the answer finds no callback and no new user
    // is logged from it.
    AppInterface::ATTManager->Initialize(&LogNewUserWith);
}

void AttributionSetupStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    // Dereferenced before the service is checked, so the settings are needed even where the
    // platform has no attribution.
    const AttributionSettings& settings = *attribution;
    IAttribution* service = Platform::Attribution();
    if (!service)
        return;

    using enum AttributionEnvironment;
    // The environment follows the same production switch as the analytics schema.
    // `allowSuppressLogLevel` is true only for the level `Suppress`, which the service is told
    // separately from the level itself.
    service->Start({.appToken = settings.appToken,
                    .environment = AppInterface::Config->IsProduction() ? Production : Sandbox,
                    .allowSuppressLogLevel = settings.logLevel == AttributionLogLevel::Suppress,
                    .logLevel = settings.logLevel,
                    .sendInBackground = settings.sendInBackground,
                    .eventBuffering = settings.eventBuffering,
                    .launchDeferredDeeplink = settings.launchDeferredDeeplink,
                    .log = [](const std::string& line) { Log::Info(line); },
                    .secret = settings.appSecret});
}
