#pragma once

#include "standin/backend/StandInBackend.h"
#include "standin/backend/StandInCollector.h"
#include "standin/server/Faults.h"

/// The game's outside HTTP services, all at one loopback address. It uses the platform, so it must not outlive it.
class StandInServer : public LoopbackServer {
public:
    /// Where the IP-geolocation service answers.
    static constexpr const char* CountryLookupPath = "/country";

    StandInServer();
    ~StandInServer();

    /// Where the stand-ins keep their files, inside the data folder.
    static std::filesystem::path Folder();

    StandInBackend backend;
    StandInCollector collector;
};
