/*
 * Checks the immediate-mode interface, where subscribers to the shared Gui::Pass declare windows,
 * buttons and scroll areas anew on each pass. Gui rectangles count down from the top of the
 * screen, while pointer positions count up from the bottom.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/gui/Gui.h"
#include "engine/ui/gui/GuiLayer.h"

using namespace Gestures;

namespace {

using GuiTest = UiTest;

TEST_F(GuiTest, TheFrontScreenTakesEachClickOnce) {
    Show(R"("/Below": { "Button": {} })");
    std::string clicks;
    const auto addScreen = [&](const char* name, int order, float width) {
        Gui::Pass.SubscribeUnowned([=, &clicks](Gui& gui) {
            gui.Window({0, 0, width, 720}, Color::Black, order);
            if (gui.Button({0, 0, 100, 50}, name, {}))
                clicks += name;
        });
    };
    addScreen("Front", 1, 200);
    addScreen("Back", 0, 1280);
    RunFrames();

    // Height 700 is 20 below the top in Gui terms, inside both buttons. Only the front one may
    // answer, and once, however many frames follow.
    TapAt({50, 700});
    RunFrames(3);
    Tap("Front");
    EXPECT_EQ(clicks, "FrontFront");
    EXPECT_FALSE(UiProbe::FindTapTarget("Back").point);
    EXPECT_FALSE(UiProbe::FindTapTarget("Below").point);
    // The subscribers hold references to locals of this test, so they must go before it returns.
    Gui::Pass.Clear();
}

TEST_F(GuiTest, AScrollAreaFollowsTheDragAndStopsAtItsEnd) {
    float offset = 0;
    Gui::Pass.SubscribeUnowned([&](Gui& gui) {
        gui.BeginScroll({0, 0, 400, 200}, 1000, offset, 50);
        gui.Label({0, 0, 350, 1000}, "Trace", {});
        gui.EndScroll();
    });
    Drag({100, 550}, {100, 630});
    EXPECT_FLOAT_EQ(offset, 80);
    // Scrolled by 80, the label's top lies at 720 + 80 = 800 on the screen.
    EXPECT_FLOAT_EQ(GuiLayer::Current().Items().back().rect.YMax(), 800);
    TurnWheel({100, 600}, -100);
    // The end is the content less the view: 1000 - 200 = 800.
    EXPECT_FLOAT_EQ(offset, 800);
    Gui::Pass.Clear();
}

TEST_F(GuiTest, AScrollAreaSqueezedToNothingKeepsItsPlace) {
    float offset = 30;
    float height = 0;
    Gui::Pass.SubscribeUnowned([&](Gui& gui) {
        gui.BeginScroll({0, 0, 400, height}, 1000, offset, 50);
        gui.EndScroll();
    });
    RunFrames(2);
    EXPECT_FLOAT_EQ(offset, 30);
    // The offset of 30 outlived the frames without height, so the wheel goes on from there to 90.
    height = 200;
    TurnWheel({100, 600}, -1);
    EXPECT_FLOAT_EQ(offset, 90);
    Gui::Pass.Clear();
}

} // namespace
