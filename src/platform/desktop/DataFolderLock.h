#pragma once

#include "platform/desktop/FileDescriptor.h"

#include <filesystem>

/// Keeps a second game from writing to the same saves. The system frees it if the process dies.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws `IOException` when another game holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    FileDescriptor _descriptor;
};
