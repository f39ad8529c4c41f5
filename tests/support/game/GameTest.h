#pragma once

#include "drive/Player.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

/// The whole game on its real content, with the stand-ins and an empty data folder. It is not started yet, so a test
/// can first set up the device or add content; `player.Start()` or `Drive` starts it.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const Options& options = {}) : player(options) {}

    /// Runs the lines of a drive script. A failed line throws, which ends the test.
    void Drive(const std::string& lines);
    /// Adds a content file, or hides one that has not been loaded yet.
    void AddContent(const std::string& path, std::string json);

    Player player;
};
