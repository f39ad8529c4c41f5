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
    std::string appToken;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    AttributionSecret appSecret;
};

/// Starts the install-attribution service.
class AttributionSetupStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;

    Ref<AttributionSettings> attribution;
};
