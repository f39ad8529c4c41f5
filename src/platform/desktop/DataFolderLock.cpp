#include "platform/desktop/DataFolderLock.h"

#include "core/text/Format.h"
#include "platform/desktop/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>

// The lock is on the folder itself, so there is no lock file to go stale or to be deleted with the saves.
DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : _folder(DiskFileSystem(folder).PersistentFolder()),
      _descriptor(open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!_descriptor.IsOpen() || access(_folder.c_str(), W_OK) != 0)
        throw IOException(Format("The data folder {0} cannot be written to.", _folder));
    // Any other failure means a file system without locks, which is no reason to refuse to play.
    if (flock(_descriptor.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw IOException(
            Format("Tarnia is already running with the data folder {0}. Close that game first.", _folder));
}
