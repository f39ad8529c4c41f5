/*
 * Connects the conversion value to the game: spending comes from the currency manager, and the
 * last value sent lives in this manager's saved state. `Initialize` hands a revenue-based provider
 * to the shared `SKAdNetworkManager`, whose loop then calls back into this object.
 */
#include "game/economy/attribution/TarniaSKAdNetworkManager.h"

#include "core/reflection/Describe.h"
#include "game/economy/attribution/ConversionValueProviders.h"
#include "game/economy/attribution/SKAdNetworkManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"

DESCRIBE_SAVED(TarniaSKAdNetworkManagerState)
    .Field("lastConversionValueSent", &TarniaSKAdNetworkManagerState::lastConversionValueSent);

DESCRIBE(TarniaSKAdNetworkManager)
    .Field("conversionValueConfig", &TarniaSKAdNetworkManager::conversionValueConfig, FieldFlags::Required)
    .Property("LastConversionValueSent", &TarniaSKAdNetworkManager::LastConversionValueSent);

// The provider keeps a reference to this object as its persister, so this manager must live at
// least as long as the provider.
void TarniaSKAdNetworkManager::Initialize() {
    if (SKAdNetworkManager::IsSupported())
        AppInterface::SKAdNetworkManager->Initialize(
            std::make_shared<RevenueConversionValueProvider>(*conversionValueConfig, *this));
}

int TarniaSKAdNetworkManager::TotalRevenueInCents() const {
    return AppInterface::CurrencyManager->TotalCentsSpent();
}

void TarniaSKAdNetworkManager::SetLastConversionValueSent(int value) {
    InternalState().lastConversionValueSent = value;
    NotifyStateChanged();
}
