#include "support/game/GameTest.h"

#include "drive/Script.h"

#include <iostream>
#include <sstream>

void GameTest::Drive(const std::string& lines) {
    // The test itself answers for the errors it logs.
    std::istringstream stream("allow-error \"\"\n" + lines);
    Script(player, std::cout).Run(stream, "script");
}

void GameTest::AddContent(const std::string& path, std::string json) {
    player.game.Files().Add(path + ".json", std::move(json));
}
