/*
 * Builds the byte read and the copy on the virtual text calls, holding the whole file in memory.
 */
#include "platform/FileSystem.h"

std::vector<uint8_t> IFileSystem::ReadBytes(const Path& file) const {
    const std::string contents = ReadText(file);
    return {contents.begin(), contents.end()};
}

void IFileSystem::Copy(const Path& from, const Path& to, FileAccess access) {
    WriteText(to, ReadText(from), access);
}
