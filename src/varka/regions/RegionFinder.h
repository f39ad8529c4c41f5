#pragma once

#include <optional>
#include <string>

/// Reads the region out of an address.
namespace Varka::RegionFinder {

inline constexpr std::string_view DefaultRegion = "na-east-1";
inline constexpr std::string_view DefaultGovRegion = "na-gov-west-1";

/// The region's system name: the default one when the host names none, and nothing for a host that has no region.
std::optional<std::string> FindRegion(std::string_view endpoint);

} // namespace Varka::RegionFinder
