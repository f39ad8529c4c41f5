#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <optional>

/// What the marker says of the session that wrote it.
struct AbruptTerminationSessionData {
    std::string SessionStartTime;
    std::string AppVersion;
    std::string OSVersion;
};

/// Keeps a marker file for as long as the app is in the foreground, so that the next start can tell that it was killed.
class AbruptTerminationObserver : public Component {
public:
    /// The last session, if it ended abruptly and nothing else explains why. It takes the marker away.
    static std::optional<AbruptTerminationSessionData> PreviousTerminationSessionData();

    static std::optional<std::filesystem::path> NativeCachePath();
    static std::filesystem::path SessionDataDirectory();
    static std::filesystem::path SessionDataPath();
    // A failure is logged.
    static void CreateAbruptTerminationSessionData();
    static void DeleteAbruptTerminationData();

    /// Writes the marker, and reports the previous session if there is one.
    void Initialize(const std::optional<AbruptTerminationSessionData>& previousSessionData);

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { DeleteAbruptTerminationData(); }
};
