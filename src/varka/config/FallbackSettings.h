#pragma once

#include "varka/config/ClientConfig.h"

namespace Varka {

/// The mode of that name, whatever its letter case.
std::optional<RequestRetryMode> ParseRetryMode(std::string_view name);

/// What the machine supplies for the settings that a client's configuration leaves open.
struct FallbackSettings {
    /// Read when first needed, and kept.
    static FallbackSettings Current();

    std::optional<RequestRetryMode> retryMode;
    std::optional<int> maxAttempts;
    std::optional<bool> endpointDiscoveryEnabled;
};

} // namespace Varka
