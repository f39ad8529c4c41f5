#include "standin/StandInServer.h"

#include "platform/Platform.h"

StandInServer::StandInServer() : backend(*this, Folder()), collector(*this, Folder()) {}

StandInServer::~StandInServer() {
    // The base would stop only after the services are gone.
    Stop();
}

std::filesystem::path StandInServer::Folder() {
    return Platform::Files().PersistentFolder() / "standin";
}
