#pragma once

#include "engine/scene/Component.h"

class IConversionValueProvider;

/// Reports each rise of the conversion value to the ad network. Only iOS has one: elsewhere this stays inert.
class SKAdNetworkManager : public Component {
public:
    static bool IsSupported();

    void Initialize(std::shared_ptr<IConversionValueProvider> provider);

    const std::shared_ptr<IConversionValueProvider>& ConversionValueProvider() const { return _provider; }
    void SetConversionValueProvider(std::shared_ptr<IConversionValueProvider> provider);

private:
    Routine SendConversionValues();

    std::shared_ptr<IConversionValueProvider> _provider;
    bool _isInitialized = false;
};
