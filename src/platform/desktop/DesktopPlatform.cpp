/*
 * Builds the services for a Linux desktop and keeps them installed while the platform object
 * lives. The data folder is chosen and locked first, and `MakeServices` then creates the services
 * that store their files in it. The environment and shell services are small enough to be defined
 * here.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "core/log/Log.h"
#include "core/text/Strings.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DiskFileSystem.h"
#include "platform/desktop/Programs.h"
#include "platform/desktop/SystemClock.h"

#include <algorithm>
#include <pwd.h>
#include <random>
#include <unistd.h>

namespace {

class ProcessEnvironment : public IEnvironment {
public:
    std::optional<std::string> Get(const std::string& name) const override {
        const char* value = std::getenv(name.c_str());
        // A variable that is set but empty gives an empty string, not `nullopt`.
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    // Asks the system's user database, so the answer does not depend on the HOME variable.
    std::string AccountHomeFolder() const override {
        constexpr size_t FallbackBufferSize = 16384;
        const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
        // `sysconf` gives -1 when the system suggests no size.
        std::vector<char> buffer(suggested > 0 ? size_t(suggested) : FallbackBufferSize);
        passwd entry{};
        passwd* found = nullptr;
        // A user without an entry is not an error to `getpwuid_r`: it returns 0 and leaves `found`
        // null, so both are checked.
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
            return "";
        // The text lies in `buffer`, so it is returned as a copy.
        return found->pw_dir;
    }
};

class DesktopShell : public IShell {
public:
    void OpenUrl(const std::string& url) override {
        // The opener would also open local files and start other apps.
        constexpr std::array Schemes{"https://", "http://", "mailto:"};
        if (std::ranges::any_of(Schemes,
                                [&](const char* scheme) { return Strings::StartsWithIgnoreCase(url, scheme); }))
            LaunchProgram({"xdg-open", url});
        else
            Log::Warning("\"{0}\" is not a web or mail address, and was not opened.", url);
    }
};

ServiceSet MakeServices(const std::filesystem::path& dataFolder, const DesktopOptions& options) {
    const auto clock = std::make_shared<SystemClock>();
    const auto files = std::make_shared<DiskFileSystem>(dataFolder);
    // Must run before a service below writes a file, or it could delete a draft of this run.
    // Creating the device may already write one.
    files->DeleteAbandonedDrafts();
    const auto device = std::make_shared<DesktopDevice>(*files, options.appVersion, options.isDebugBuild);
    const auto presenter = DesktopNotifications::SystemPresenter(device->Facts().productName);
    // `random_device` gives 32 bits, so the seed is at most 4,294,967,295. The two generators are
    // separate objects, and cosmetic draws do not shift the sequence of the other one.
    const uint64_t seed = std::random_device()();
    return {
        .clock = clock,
        .random = std::make_shared<SeededRandom>(seed),
        .cosmeticRandom = std::make_shared<SeededRandom>(CosmeticSeed(seed)),
        .files = files,
        .preferences = std::make_shared<PreferenceStore>(files, dataFolder / PreferenceStore::FileName),
        .device = device,
        .environment = std::make_shared<ProcessEnvironment>(),
        .notifications = std::make_shared<DesktopNotifications>(clock, presenter),
        .shell = std::make_shared<DesktopShell>(),
        .http = std::make_shared<CurlHttp>(),
    };
}

} // namespace

// Members are built in the order of their declaration, so `_lock` must stay ahead of `_services`,
// which needs its folder. On the way out the services go first, while the folder is still held.
DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : _lock(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder),
      _services(MakeServices(_lock.Folder(), options)) {}

std::filesystem::path DesktopPlatform::DefaultDataFolder() {
    const ProcessEnvironment environment;
    const std::filesystem::path dataHome = environment.ValueOrEmpty("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it is passed over just like
    // a relative one. "/data" gives "/data/tarnia".
    if (dataHome.is_absolute())
        return dataHome / "tarnia";
    const std::filesystem::path home = environment.ValueOrEmpty("HOME");
    if (home.empty())
        throw IOException("There is nowhere to keep the game's data: neither XDG_DATA_HOME nor HOME is set.");
    return home / ".local/share/tarnia";
}
