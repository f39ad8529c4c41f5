#pragma once

#include "core/Exception.h"
#include "core/time/DateTime.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum class FileAccess { Default, OwnerOnly };

/// Files and folders. A failure throws `IOException`: `FileNotFoundException` for what is not there, and
/// `DiskFullException`, whose message begins "Disk full.", when there is no room. Any thread may use it.
class IFileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~IFileSystem() = default;

    /// Where saves and settings live. It exists.
    virtual Path PersistentFolder() const = 0;
    /// For what can be lost without harm. It exists.
    virtual Path CacheFolder() const = 0;

    virtual bool FileExists(const Path& file) const = 0;
    virtual bool FolderExists(const Path& folder) const = 0;
    virtual DateTime LastWriteTimeUtc(const Path& file) const = 0;
    // The full paths of what is directly inside, ordered by name. A missing folder has nothing.
    virtual std::vector<Path> ListFiles(const Path& folder) const = 0;
    virtual std::vector<Path> ListFolders(const Path& folder) const = 0;

    /// The file's bytes, unchanged.
    virtual std::string ReadText(const Path& file) const = 0;
    /// Replaces the file in one step and flushes it to the disk, so that a failure or a crash leaves the old
    /// contents whole. Missing folders are made. An `OwnerOnly` file is never readable by others, even briefly.
    virtual void WriteText(const Path& file, std::string_view contents, FileAccess access = FileAccess::Default) = 0;
    /// Replaces `to` in one step. Both must be on one disk.
    virtual void Move(const Path& from, const Path& to) = 0;
    /// Also makes the folders above it. One that exists is left as it is.
    virtual void CreateFolder(const Path& folder, FileAccess access = FileAccess::Default) = 0;
    // Deleting what is not there does nothing.
    virtual void DeleteFile(const Path& file) = 0;
    virtual void DeleteFolder(const Path& folder) = 0;

    std::vector<uint8_t> ReadBytes(const Path& file) const;
    /// Replaces `to` as `WriteText` does.
    void Copy(const Path& from, const Path& to, FileAccess access = FileAccess::Default);
};
