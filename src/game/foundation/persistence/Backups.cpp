/*
 * Names a backup folder after the clock and creates it.
 */
#include "game/foundation/persistence/Backups.h"

#include "core/text/Format.h"
#include "core/time/DateTime.h"
#include "platform/Platform.h"

std::filesystem::path Backups::NewFolder(const std::filesystem::path& backups) {
    IFileSystem& files = Platform::Files();
    const std::string time = Platform::Clock().UtcNow().ToString(DateFormats::BasicDateTime);
    std::filesystem::path folder = backups / time;
    // Only files make a name taken, so a second call within the same second returns the same
    // folder if the first is still empty.
    for (int number = 2; !files.ListFiles(folder).empty(); ++number)
        folder = backups / Format("{0}-{1}", time, number);
    files.CreateFolder(folder);
    return folder;
}
