#pragma once

#include "standin/StandInServer.h"

/// Everything outside the device that the game talks to, played by local stand-ins for as long as this lives.
class StandIns {
public:
    StandInServer server;
};
