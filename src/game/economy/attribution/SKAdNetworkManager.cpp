/*
 * Runs a loop that checks the provider about once a second and passes each new conversion value to
 * the platform's ad network. `Initialize` sets the provider and starts the loop; the provider can
 * be replaced while it runs.
 */
#include "game/economy/attribution/SKAdNetworkManager.h"

#include "core/reflection/Describe.h"
#include "game/economy/attribution/ConversionValueProviders.h"
#include "platform/Advertising.h"
#include "platform/Platform.h"

DESCRIBE(SKAdNetworkManager).InNamespace("SKAdNetwork");

bool SKAdNetworkManager::IsSupported() {
    return Platform::Device().Facts().platform == RuntimePlatform::IOS && Platform::AdNetwork();
}

void SKAdNetworkManager::Initialize(std::shared_ptr<IConversionValueProvider> provider) {
    if (!IsSupported())
        return;
    SetConversionValueProvider(std::move(provider));
    // A second call swaps the provider but starts no second loop.
    if (!std::exchange(_isInitialized, true))
        StartRoutine(SendConversionValues());
}

void SKAdNetworkManager::SetConversionValueProvider(std::shared_ptr<IConversionValueProvider> provider) {
    _provider = std::move(provider);
}

Routine SKAdNetworkManager::SendConversionValues() {
    constexpr float SecondsBetweenChecks = 1;
    while (true) {
        co_await WaitRealSeconds(SecondsBetweenChecks);
        if (!IsSupported() || !_provider || !_provider->ShouldSendConversionEvent())
            continue;
        const int value = _provider->CurrentConversionValue();
        Platform::AdNetwork()->UpdateConversionValue(value);
        // Must follow each report: it stores the value, without which the next check would send it
        // again.
        _provider->DidSendConversionEvent(Platform::Clock().OffsetNow(), value);
    }
}
