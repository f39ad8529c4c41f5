#include "platform/desktop/Programs.h"

#include "core/log/Log.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

/// Nobody waits for our children, so each launch collects those that have ended since the last.
void Remember(pid_t child) {
    static std::mutex mutex;
    static std::vector<pid_t> running;
    std::lock_guard lock(mutex);
    std::erase_if(running, [](pid_t earlier) { return waitpid(earlier, nullptr, WNOHANG) != 0; });
    running.push_back(child);
}

} // namespace

bool IsProgramInstalled(const std::string& name) {
    const char* searchPath = std::getenv("PATH");
    const auto holdsIt = [&](const std::string& folder) { return access((folder + '/' + name).c_str(), X_OK) == 0; };
    return searchPath && std::ranges::any_of(Strings::Split(searchPath, ':', Strings::EmptyParts::Remove), holdsIt);
}

void LaunchProgram(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    // In a session of its own, a browser survives the Ctrl+C that ends the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], nullptr, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);

    if (error == 0)
        Remember(child);
    else
        Log::Warning("Cannot start {0}: {1}.", arguments[0], std::generic_category().message(error));
}
