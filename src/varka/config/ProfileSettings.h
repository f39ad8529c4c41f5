#pragma once

#include "varka/config/ClientConfig.h"

namespace Varka {

/// What a stored profile says besides its credentials.
struct ProfileSettings {
    std::optional<std::string> region;
    std::optional<bool> endpointDiscoveryEnabled;
    std::optional<RequestRetryMode> retryMode;
    std::optional<int> maxAttempts;
};

/// A store of named profiles, as the settings, region and endpoint-discovery fallbacks read it.
class IProfileSettingsSource {
public:
    virtual ~IProfileSettingsSource() = default;

    /// None when the store has no profile of that name.
    virtual std::optional<ProfileSettings> TryGetProfileSettings(const std::string& profileName) const = 0;
};

namespace ProfileSettingsSources {

/// The store that the fallbacks read: the chain of the runtime's own store and the shared files, unless another is set.
std::shared_ptr<const IProfileSettingsSource> Shared();
/// None brings back the chain.
void SetShared(std::shared_ptr<const IProfileSettingsSource> source);
/// The profile named by "Varka_PROFILE", even an empty one, or else "default".
std::string ProfileName();
/// The store's full class name, as messages name it.
std::string StoreName(const IProfileSettingsSource& source);

} // namespace ProfileSettingsSources
} // namespace Varka
