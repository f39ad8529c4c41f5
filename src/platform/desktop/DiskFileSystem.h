#pragma once

#include "platform/FileSystem.h"

/// Real files, with the cache in a sub-folder of the data folder.
class DiskFileSystem : public IFileSystem {
public:
    explicit DiskFileSystem(const Path& dataFolder);

    /// Clears away the writes that a crash cut short. Only for the holder of the data folder's lock.
    void DeleteAbandonedDrafts();

    Path PersistentFolder() const override { return _dataFolder; }
    Path CacheFolder() const override { return _dataFolder / "cache"; }

    bool FileExists(const Path& file) const override;
    bool FolderExists(const Path& folder) const override;
    DateTime LastWriteTimeUtc(const Path& file) const override;
    std::vector<Path> ListFiles(const Path& folder) const override;
    std::vector<Path> ListFolders(const Path& folder) const override;

    std::string ReadText(const Path& file) const override;
    void WriteText(const Path& file, std::string_view contents, FileAccess access = FileAccess::Default) override;
    void Move(const Path& from, const Path& to) override;
    void CreateFolder(const Path& folder, FileAccess access = FileAccess::Default) override;
    void DeleteFile(const Path& file) override;
    void DeleteFolder(const Path& folder) override;

protected:
    /// Throws the exception that stands for an `errno` value.
    [[noreturn]] static void Fail(int error, std::string_view action, const Path& path);
    /// Waits until an open file or folder is on the disk, and gives 0 or an `errno` value.
    virtual int Flush(int descriptor);

private:
    void FlushFolderOf(const Path& file);
    static std::vector<Path> List(const Path& folder, std::filesystem::file_type type);

    Path _dataFolder;
};
