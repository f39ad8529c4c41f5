#pragma once

#include <optional>
#include <string>

namespace Varka {

/// A region of the backend. There is one object for each name, and it lives as long as the process.
class RegionEndpoint {
public:
    struct Endpoint {
        std::string hostname;
        /// The region to sign with, when that is not the region itself.
        std::string authRegion;
        std::string signatureVersionOverride;
    };

    RegionEndpoint(std::string systemName, std::string displayName)
        : _systemName(std::move(systemName)), _displayName(std::move(displayName)) {}

    /// Letter case is ignored, and a name that is not known makes a new region.
    static const RegionEndpoint& GetBySystemName(std::string_view systemName);
    static bool IsKnown(std::string_view systemName);

    const std::string& SystemName() const { return _systemName; }
    const std::string& DisplayName() const { return _displayName; }
    Endpoint GetEndpointForService(std::string_view serviceName, bool dualStack = false) const;

private:
    std::string _systemName;
    std::string _displayName;
};

} // namespace Varka
