#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Varka {

/// Where one service of one region is reached, and how requests to it are signed.
struct ServiceEndpoint {
    std::string hostname;
    /// The region to sign with, when that is not the region itself.
    std::string authRegion;
    /// The signature version that the service requires, if any.
    std::string signatureVersionOverride;
};

/// A region as the endpoint catalogue describes it.
class IRegionEndpoint {
public:
    virtual ~IRegionEndpoint() = default;

    virtual const std::string& RegionName() const = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual ServiceEndpoint GetEndpointForService(std::string_view serviceName, bool dualStack) const = 0;
};

/// The endpoint catalogue: regions grouped in partitions, each with its host names and region pattern.
class IRegionEndpointProvider {
public:
    virtual ~IRegionEndpointProvider() = default;

    /// Every name has an entry: one that is not listed gets its partition's generic rules.
    virtual std::shared_ptr<const IRegionEndpoint> GetRegionEndpoint(std::string_view regionName) const = 0;
    /// The listed regions, partition by partition.
    virtual std::vector<std::shared_ptr<const IRegionEndpoint>> AllRegionEndpoints() const = 0;
    /// The partitions' region patterns, in the catalogue's order.
    virtual std::vector<std::string> RegionPatterns() const = 0;
};

namespace EndpointCatalogue {

/// The catalogue that ships with the runtime.
const IRegionEndpointProvider& BuiltIn();
/// Reads a catalogue document. Throws InvalidDataException when it is not one.
std::shared_ptr<const IRegionEndpointProvider> Parse(const std::string& document);
/// The catalogue that regions answer from: the one named by `VarkaConfigs.endpointDefinition` (a file, or an
/// address starting with "http"), else the built-in one. A definition is read once and kept.
std::shared_ptr<const IRegionEndpointProvider> Current();

} // namespace EndpointCatalogue
} // namespace Varka
