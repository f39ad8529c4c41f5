/*
 * Keeps the table of known regions and a registry of region objects made on demand. A lookup first
 * takes the table's spelling and display name, if there are any, and then finds or adds the
 * object. Host names are put together from the region's system name.
 */
#include "game/online/runtime/regions/RegionEndpoint.h"

#include "core/text/Format.h"
#include "core/text/Strings.h"

#include <map>
#include <mutex>

namespace Varka {
namespace {

constexpr std::string_view RegionalDomain = "varka.example";

struct KnownRegion {
    std::string_view systemName;
    std::string_view displayName;
};

constexpr KnownRegion KnownRegions[] = {
    {"na-east-1", "North America East 1"},
    {"na-east-1-regional", "North America East 1 regional"},
    {"na-east-2", "North America East 2"},
    {"na-west-1", "North America West 1"},
    {"na-west-2", "North America West 2"},
    {"eur-north-1", "Europe North 1"},
    {"eur-west-1", "Europe West 1"},
    {"eur-west-2", "Europe West 2"},
    {"eur-west-3", "Europe West 3"},
    {"eur-central-1", "Europe Central 1"},
    {"eur-south-1", "Europe South 1"},
    {"asia-east-1", "Asia East 1"},
    {"asia-northeast-1", "Asia Northeast 1"},
    {"asia-northeast-2", "Asia Northeast 2"},
    {"asia-northeast-3", "Asia Northeast 3"},
    {"asia-south-1", "Asia South 1"},
    {"asia-southeast-1", "Asia Southeast 1"},
    {"asia-southeast-2", "Asia Southeast 2"},
    {"lat-east-1", "Latin America East 1"},
    {"na-gov-east-1", "North America Government East 1"},
    {"na-gov-west-1", "North America Government West 1"},
    {"fe-north-1", "Far East North 1"},
    {"fe-northwest-1", "Far East Northwest 1"},
    {"na-central-1", "North America Central 1"},
    {"mid-south-1", "Middle East South 1"},
    {"afr-south-1", "Africa South 1"},
};

// The result points into the constant table, so it stays valid and needs no lock.
const KnownRegion* FindKnown(std::string_view systemName) {
    for (const KnownRegion& region : KnownRegions) {
        if (Strings::EqualsIgnoreCase(region.systemName, systemName))
            return &region;
    }
    return nullptr;
}

} // namespace

const RegionEndpoint& RegionEndpoint::GetBySystemName(std::string_view systemName) {
    static std::mutex mutex;
    // Callers keep references to these entries. A map does not move its elements when it grows, so
    // entries must never be erased or replaced.
    static std::map<std::string, RegionEndpoint, Strings::LessIgnoreCase> registry;

    const KnownRegion* known = FindKnown(systemName);
    // A known name takes the table's spelling, so "NA-EAST-1" is stored as "na-east-1". An unknown
    // name keeps the spelling of whoever asked first, even for later callers who write it
    // differently.
    const std::string name(known ? known->systemName : systemName);
    const std::lock_guard lock(mutex);
    // Constructs a region only if the name is not there yet. The reference is used after the lock
    // is released, which works because a region has no setters.
    return registry.try_emplace(name, name, std::string(known ? known->displayName : "Unknown")).first->second;
}

// Looks at the table alone: a region that GetBySystemName made for an unknown name stays unknown
// here.
bool RegionEndpoint::IsKnown(std::string_view systemName) {
    return FindKnown(systemName) != nullptr;
}

RegionEndpoint::Endpoint RegionEndpoint::GetEndpointForService(std::string_view serviceName, bool dualStack) const {
    // For service "store" in na-east-1 with dualStack this gives "store.dualstack.na-east-1."
    // followed by RegionalDomain.
    return {Format("{0}.{1}{2}.{3}", serviceName, dualStack ? "dualstack." : "", _systemName, RegionalDomain)};
}

} // namespace Varka
