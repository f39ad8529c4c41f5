#pragma once

#include "platform/Platform.h"
#include "platform/desktop/DataFolderLock.h"

struct DesktopOptions {
    /// Empty for `DesktopPlatform::DefaultDataFolder()`.
    std::filesystem::path dataFolder;
    std::string appVersion = "1.0.0";
    bool isDebugBuild = false;
};

/// Claims the data folder and installs this machine's services for as long as it lives.
/// Throws `IOException`, with a message fit for the player, when the folder is in use or cannot be written.
class DesktopPlatform {
public:
    explicit DesktopPlatform(const DesktopOptions& options);

    /// "tarnia" in the XDG data folder.
    static std::filesystem::path DefaultDataFolder();

private:
    DataFolderLock _lock;
    PlatformServices _services;
};
