#include "varka/regions/RegionEndpoint.h"

#include "core/text/Strings.h"

#include <map>
#include <mutex>

namespace Varka {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<RegionEndpoint>, Strings::LessIgnoreCase> regions;
};

/// Made on first use, so that the regions below may register during static initialisation.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

const RegionEndpoint& RegionEndpoint::Register(std::string_view systemName, std::string_view displayName) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    std::unique_ptr<RegionEndpoint>& region = registry.regions[std::string(systemName)];
    if (!region)
        region = std::make_unique<RegionEndpoint>(std::string(systemName), std::string(displayName));
    return *region;
}

const RegionEndpoint& RegionEndpoint::NAEast1 = Register("na-east-1", "North America East 1");
const RegionEndpoint& RegionEndpoint::NAEast1Regional = Register("na-east-1-regional", "North America East 1 regional");
const RegionEndpoint& RegionEndpoint::NAEast2 = Register("na-east-2", "North America East 2");
const RegionEndpoint& RegionEndpoint::NAWest1 = Register("na-west-1", "North America West 1");
const RegionEndpoint& RegionEndpoint::NAWest2 = Register("na-west-2", "North America West 2");
const RegionEndpoint& RegionEndpoint::EURNorth1 = Register("eur-north-1", "Europe North 1");
const RegionEndpoint& RegionEndpoint::EURWest1 = Register("eur-west-1", "Europe West 1");
const RegionEndpoint& RegionEndpoint::EURWest2 = Register("eur-west-2", "Europe West 2");
const RegionEndpoint& RegionEndpoint::EURWest3 = Register("eur-west-3", "Europe West 3");
const RegionEndpoint& RegionEndpoint::EURCentral1 = Register("eur-central-1", "Europe Central 1");
const RegionEndpoint& RegionEndpoint::EURSouth1 = Register("eur-south-1", "Europe South 1");
const RegionEndpoint& RegionEndpoint::ASIAEast1 = Register("asia-east-1", "Asia East 1");
const RegionEndpoint& RegionEndpoint::ASIANortheast1 = Register("asia-northeast-1", "Asia Northeast 1");
const RegionEndpoint& RegionEndpoint::ASIANortheast2 = Register("asia-northeast-2", "Asia Northeast 2");
const RegionEndpoint& RegionEndpoint::ASIANortheast3 = Register("asia-northeast-3", "Asia Northeast 3");
const RegionEndpoint& RegionEndpoint::ASIASouth1 = Register("asia-south-1", "Asia South 1");
const RegionEndpoint& RegionEndpoint::ASIASoutheast1 = Register("asia-southeast-1", "Asia Southeast 1");
const RegionEndpoint& RegionEndpoint::ASIASoutheast2 = Register("asia-southeast-2", "Asia Southeast 2");
const RegionEndpoint& RegionEndpoint::LATEast1 = Register("lat-east-1", "Latin America East 1");
const RegionEndpoint& RegionEndpoint::NAGovEast1 = Register("na-gov-east-1", "North America Government East 1");
const RegionEndpoint& RegionEndpoint::NAGovWest1 = Register("na-gov-west-1", "North America Government West 1");
const RegionEndpoint& RegionEndpoint::FENorth1 = Register("fe-north-1", "Far East North 1");
const RegionEndpoint& RegionEndpoint::FENorthWest1 = Register("fe-northwest-1", "Far East Northwest 1");
const RegionEndpoint& RegionEndpoint::NACentral1 = Register("na-central-1", "North America Central 1");
const RegionEndpoint& RegionEndpoint::MIDSouth1 = Register("mid-south-1", "Middle East South 1");
const RegionEndpoint& RegionEndpoint::AFRSouth1 = Register("afr-south-1", "Africa South 1");

const RegionEndpoint& RegionEndpoint::GetBySystemName(std::string_view systemName) {
    Registry& registry = TheRegistry();
    {
        const std::lock_guard lock(registry.mutex);
        if (const auto found = registry.regions.find(systemName); found != registry.regions.end())
            return *found->second;
    }
    // The catalogue may have to be read, so it is asked outside the lock; `Register` keeps the first one made.
    const std::string displayName = EndpointCatalogue::Current()->GetRegionEndpoint(systemName)->DisplayName();
    return Register(systemName, displayName);
}

const RegionEndpoint* RegionEndpoint::GetRegionEndpointOverride(const RegionEndpoint& regionEndpoint) {
    return &regionEndpoint == &NAEast1Regional ? &NAEast1 : nullptr;
}

RegionEndpoint::Endpoint RegionEndpoint::GetEndpointForService(std::string_view serviceName, bool dualStack) const {
    return EndpointCatalogue::Current()->GetRegionEndpoint(_systemName)->GetEndpointForService(serviceName, dualStack);
}

} // namespace Varka
