/*
 * Resolves a path against the source folder fixed at compile time; an absolute argument replaces
 * that folder.
 */
#include "support/TestPaths.h"

std::filesystem::path SourcePath(const std::filesystem::path& relative) {
    return std::filesystem::path(TARNIA_SOURCE_DIR) / relative;
}
