#pragma once

#include "game/economy/attribution/ConversionValuePersistence.h"
#include "game/foundation/persistence/PersistedObject.h"

class RevenueConversionValueConfig;

struct TarniaSKAdNetworkManagerState {
    /// -1 until a value has been sent.
    int lastConversionValueSent = -1;
};

/// Bases the ad network's conversion value on the player's store spending, and remembers the last value sent.
class TarniaSKAdNetworkManager : public PersistedManager<TarniaSKAdNetworkManagerState>,
                                 public IRevenueConversionValueProviderPersistence {
public:
    void Initialize() override;

    int TotalRevenueInCents() const override;
    /// The last value sent to the ad network; -1 before any.
    int LastConversionValueSent() const override { return InternalState().lastConversionValueSent; }
    void SetLastConversionValueSent(int value) override;

    /// The spending ranges on which the value is based.
    RevenueConversionValueConfig* conversionValueConfig = nullptr;
};
