/*
 * Reads, writes and lists files through POSIX calls and the standard library. `WriteText` fills a
 * draft beside the target, flushes it and renames it over the target, so a reader finds either the
 * old contents or the new. Drafts that a crash leaves behind are hidden by `List` and removed by
 * `DeleteAbandonedDrafts`. Failures are passed as `errno` values to `Fail`, which picks the
 * exception.
 */
#include "platform/desktop/DiskFileSystem.h"

#include "core/text/Format.h"
#include "platform/desktop/FileDescriptor.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

/// Files being written. The name says nothing of their target, so no search for saves ever finds half of one.
constexpr std::string_view DraftPrefix = ".draft-";

// The process's umask narrows these modes further: with 022, 0666 becomes 0644.
mode_t FileMode(FileAccess access) {
    return access == FileAccess::OwnerOnly ? 0600 : 0666;
}

// Folders need the execute bit as well, or nothing inside them could be opened.
mode_t FolderMode(FileAccess access) {
    return access == FileAccess::OwnerOnly ? 0700 : 0777;
}

// A bare name such as "save.json" has an empty parent, which system calls reject, so the current
// folder is named instead.
fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

// The process id keeps processes apart and the atomic count keeps threads apart, as in
// ".draft-4211-7". The draft shares the target's folder because `rename` cannot cross file
// systems.
fs::path NewDraftBeside(const fs::path& file) {
    static std::atomic<int> count = 0;
    return FolderOf(file) / Format("{0}{1}-{2}", DraftPrefix, getpid(), ++count);
}

bool IsDraft(const fs::path& file) {
    return file.filename().native().starts_with(DraftPrefix);
}

/// Gives 0 or an `errno` value.
int WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // `write` may take only part: if 10,000 of 16,000 bytes go out, the next round offers the
        // other 6,000. The macro repeats a call that a signal interrupted.
        const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (written < 0)
            return errno;
        bytes.remove_prefix(written);
    }
    return 0;
}

} // namespace

// Made absolute so that a later change of working directory does not move the data.
DiskFileSystem::DiskFileSystem(const Path& dataFolder) : _dataFolder(fs::absolute(dataFolder)) {
    DiskFileSystem::CreateFolder(_dataFolder, FileAccess::OwnerOnly);
    DiskFileSystem::CreateFolder(DiskFileSystem::CacheFolder());
}

void DiskFileSystem::DeleteAbandonedDrafts() {
    std::error_code error;
    // An error ends the walk quietly, and what remains is left for another run.
    for (fs::recursive_directory_iterator entry(_dataFolder, error); !error && entry != end(entry);
         entry.increment(error)) {
        if (IsDraft(entry->path()))
            unlink(entry->path().c_str());
    }
}

bool DiskFileSystem::FileExists(const Path& file) const {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool DiskFileSystem::FolderExists(const Path& folder) const {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

DateTime DiskFileSystem::LastWriteTimeUtc(const Path& file) const {
    constexpr int NanosecondsPerTick = 100;
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        Fail(errno, "inspect", file);
    // A tick is 100 ns, so 123,456,789 ns adds 1,234,567 ticks and the rest is cut off.
    return DateTime::FromUnixSeconds(status.st_mtim.tv_sec).AddTicks(status.st_mtim.tv_nsec / NanosecondsPerTick);
}

std::vector<fs::path> DiskFileSystem::ListFiles(const Path& folder) const {
    return List(folder, fs::file_type::regular);
}

std::vector<fs::path> DiskFileSystem::ListFolders(const Path& folder) const {
    return List(folder, fs::file_type::directory);
}

std::string DiskFileSystem::ReadText(const Path& file) const {
    const FileDescriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.IsOpen())
        Fail(errno, "read", file);

    std::string contents;
    std::array<char, std::size_t{16} * 1024> buffer;
    // Zero means the end of the file and stops the loop. A failure is -1, which counts as true, so
    // it is caught inside.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(source.Get(), buffer.data(), buffer.size()))) {
        if (count < 0)
            Fail(errno, "read", file);
        contents.append(buffer.data(), count);
    }
    return contents;
}

void DiskFileSystem::WriteText(const Path& file, std::string_view contents, FileAccess access) {
    CreateFolder(FolderOf(file), access);
    const Path draft = NewDraftBeside(file);
    // A run that crashed may have had our process id.
    unlink(draft.c_str());
    // `O_EXCL` insists on a new file, so the mode asked for applies, and after the rename it is
    // the target's mode too.
    const FileDescriptor target(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FileMode(access)));
    if (!target.IsOpen())
        Fail(errno, "write", file);

    int error = WriteAll(target.Get(), contents);
    // The bytes must reach the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    if (error == 0)
        error = Flush(target.Get());
    if (error == 0 && rename(draft.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0) {
        // The target has not been touched at this point, so its old contents survive a failed
        // write.
        unlink(draft.c_str());
        Fail(error, "write", file);
    }
    FlushFolderOf(file);
}

void DiskFileSystem::Move(const Path& from, const Path& to) {
    // Replaces a file already at `to`, and fails if the two paths are on different file systems.
    if (rename(from.c_str(), to.c_str()) != 0)
        Fail(errno, "move", from);
    FlushFolderOf(to);
}

void DiskFileSystem::CreateFolder(const Path& folder, FileAccess access) {
    // Plain calls: the constructor comes here too, before any override exists.
    if (DiskFileSystem::FolderExists(folder))
        return;
    // "a/b/" has no file name, and its parent is "a/b", the same folder. Dropping the slash first
    // makes the parent "a".
    const Path named = folder.has_filename() ? folder : folder.parent_path();
    // Missing parents are made with the default access, and only the last folder gets `access`.
    if (named.has_parent_path())
        DiskFileSystem::CreateFolder(named.parent_path());
    const int error = mkdir(named.c_str(), FolderMode(access)) == 0 ? 0 : errno;
    // Someone else may have made the folder since the check above, which is as good. A file of
    // that name is still a failure.
    if (error != 0 && !DiskFileSystem::FolderExists(named))
        Fail(error, "create the folder", named);
}

void DiskFileSystem::DeleteFile(const Path& file) {
    // A file that is already gone counts as deleted.
    if (unlink(file.c_str()) != 0 && errno != ENOENT)
        Fail(errno, "delete", file);
}

void DiskFileSystem::DeleteFolder(const Path& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    if (error)
        Fail(error.value(), "delete", folder);
}

void DiskFileSystem::Fail(int error, std::string_view action, const Path& path) {
    const std::string message = Format("Cannot {0} {1}: {2}.", action, path, std::generic_category().message(error));
    // A used-up quota is treated like a full disk.
    if (error == ENOSPC || error == EDQUOT)
        throw DiskFullException("Disk full. " + message);
    if (error == ENOENT)
        throw FileNotFoundException(message);
    throw IOException(message);
}

int DiskFileSystem::Flush(int descriptor) {
    return TEMP_FAILURE_RETRY(fsync(descriptor)) == 0 ? 0 : errno;
}

void DiskFileSystem::FlushFolderOf(const Path& file) {
    // This makes the new name last. Some file systems cannot do it, and the file is in place either way.
    const FileDescriptor folder(open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        Flush(folder.Get());
}

std::vector<fs::path> DiskFileSystem::List(const Path& folder, fs::file_type type) {
    std::vector<Path> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
        std::error_code vanished;
        // `status` follows links, so a link to a file is listed as a file. An entry deleted in the
        // meantime has another type and is skipped.
        if (entry->status(vanished).type() == type && !IsDraft(entry->path()))
            paths.push_back(entry->path());
    }
    // A folder that does not exist gives an empty list.
    if (error && error.value() != ENOENT)
        Fail(error.value(), "list", folder);
    // The system lists entries in no particular order, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}
