#include "standin/StandInServer.h"

#include "platform/Platform.h"
#include "standin/server/Answers.h"

#include <nlohmann/json.hpp>

StandInServer::StandInServer() : backend(*this, Folder()), collector(*this, Folder()) {
    Mount("GET", CountryLookupPath, [](const ServedRequest&) { return Answers::Ok({{"countryCode", "US"}}); });
}

StandInServer::~StandInServer() {
    // The base would stop only after the services are gone.
    Stop();
}

std::filesystem::path StandInServer::Folder() {
    return Platform::Files().PersistentFolder() / "standin";
}
