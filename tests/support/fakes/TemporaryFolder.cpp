/*
 * Creates a uniquely named folder under the system's temporary one, and removes it with its
 * contents on destruction.
 */
#include "support/fakes/TemporaryFolder.h"

#include "core/Exception.h"

#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tarnia-XXXXXX";
    // Rewrites the X's of `name` in place, so afterwards it holds the real path.
    if (!mkdtemp(name.data()))
        throw IOException("Cannot create the temporary folder " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Choosing the overload with an error code keeps a failed removal from throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
