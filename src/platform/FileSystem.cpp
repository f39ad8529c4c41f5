#include "platform/FileSystem.h"

std::vector<uint8_t> IFileSystem::ReadBytes(const Path& file) const {
    const std::string contents = ReadText(file);
    return {contents.begin(), contents.end()};
}

void IFileSystem::WriteBytes(const Path& file, std::span<const uint8_t> contents, FileAccess access) {
    WriteText(file, {reinterpret_cast<const char*>(contents.data()), contents.size()}, access);
}

void IFileSystem::Copy(const Path& from, const Path& to, FileAccess access) {
    WriteText(to, ReadText(from), access);
}
