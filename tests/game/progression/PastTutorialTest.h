#pragma once

#include "support/game/GameTest.h"

/// The game with a tutorial of no steps, so that no panel covers the window under test.
class PastTutorialTest : public GameTest {
protected:
    PastTutorialTest() {
        AddContent("Tutorial/Opening", R"({ "TutorialManager": { "invisible": true, "showPopupStep": -1 } })");
    }
};
