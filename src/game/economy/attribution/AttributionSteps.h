#pragma once

#include "game/foundation/steps/ExecutionStep.h"
#include "platform/Advertising.h"

/// Logs the new user together with the answer to the tracking prompt, if that comes before the first session.
class ATTManagerSetupStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};

/// The settings of the install-attribution service.
class AttributionSettings : public Component {
public:
    /// The app's token with the attribution service.
    std::string appToken;
    /// How much the service logs; `Suppress` logs nothing.
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    /// The service may send while the game is in the background.
    bool sendInBackground = false;
    /// The service gathers events and sends them together.
    bool eventBuffering = false;
    /// A link that brought the player in is opened once the game starts.
    bool launchDeferredDeeplink = true;
    /// The five numbers that identify the app to the service.
    AttributionSecret appSecret;
};

/// Starts the install-attribution service.
class AttributionSetupStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;

    /// The service's settings.
    Ref<AttributionSettings> attribution;
};
