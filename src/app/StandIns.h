#pragma once

#include "platform/Platform.h"
#include "standin/StandInServer.h"
#include "standin/services/StandInAdvertising.h"
#include "standin/services/StandInCrashReports.h"
#include "standin/services/StandInStore.h"
#include "standin/services/StandInVideos.h"

/// Everything outside the device that the game talks to, played by local stand-ins for as long as this lives.
class StandIns {
public:
    StandIns();

    /// Drops what would have ended with the game's process.
    void Reset();

    StandInServer server;
    StandInCrashReports crashReports;
    StandInAdvertising advertising;
    StandInStore store;
    StandInVideos videos;

private:
    ServiceSet Services();

    PlatformServices _services;
};
