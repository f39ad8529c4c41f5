#pragma once

#include <filesystem>

/// Where files that the game cannot use are set aside, rather than lost, before others take their place.
namespace Backups {

/// A new, empty folder below `backups`, named after the present time: `20260131T120000Z`, or
/// `20260131T120000Z-2` and so on while that one holds files. Throws IOException.
std::filesystem::path NewFolder(const std::filesystem::path& backups);

} // namespace Backups
