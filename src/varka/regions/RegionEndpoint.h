#pragma once

#include "varka/regions/EndpointCatalogue.h"

namespace Varka {

/// A region of the backend. There is one object for each name, and it lives as long as the process.
class RegionEndpoint {
public:
    using Endpoint = ServiceEndpoint;

    static const RegionEndpoint& NAEast1;
    static const RegionEndpoint& NAEast1Regional;
    static const RegionEndpoint& NAEast2;
    static const RegionEndpoint& NAWest1;
    static const RegionEndpoint& NAWest2;
    static const RegionEndpoint& EURNorth1;
    static const RegionEndpoint& EURWest1;
    static const RegionEndpoint& EURWest2;
    static const RegionEndpoint& EURWest3;
    static const RegionEndpoint& EURCentral1;
    static const RegionEndpoint& EURSouth1;
    static const RegionEndpoint& ASIAEast1;
    static const RegionEndpoint& ASIANortheast1;
    static const RegionEndpoint& ASIANortheast2;
    static const RegionEndpoint& ASIANortheast3;
    static const RegionEndpoint& ASIASouth1;
    static const RegionEndpoint& ASIASoutheast1;
    static const RegionEndpoint& ASIASoutheast2;
    static const RegionEndpoint& LATEast1;
    static const RegionEndpoint& NAGovEast1;
    static const RegionEndpoint& NAGovWest1;
    static const RegionEndpoint& FENorth1;
    static const RegionEndpoint& FENorthWest1;
    static const RegionEndpoint& NACentral1;
    static const RegionEndpoint& MIDSouth1;
    static const RegionEndpoint& AFRSouth1;

    RegionEndpoint(std::string systemName, std::string displayName)
        : _systemName(std::move(systemName)), _displayName(std::move(displayName)) {}
    RegionEndpoint(const RegionEndpoint&) = delete;

    /// Letter case is ignored, and a name that is not registered yet makes a new region.
    static const RegionEndpoint& GetBySystemName(std::string_view systemName);
    /// The region whose addresses stand in for this one's, or null.
    static const RegionEndpoint* GetRegionEndpointOverride(const RegionEndpoint& regionEndpoint);

    const std::string& SystemName() const { return _systemName; }
    const std::string& DisplayName() const { return _displayName; }
    /// Asks the current endpoint catalogue every time.
    Endpoint GetEndpointForService(std::string_view serviceName, bool dualStack = false) const;

private:
    static const RegionEndpoint& Register(std::string_view systemName, std::string_view displayName);

    std::string _systemName;
    std::string _displayName;
};

} // namespace Varka
