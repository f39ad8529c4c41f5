/*
 * Checks how a swiped strip comes to rest, using a 5000 wide strip in a 1000 wide view, which
 * makes five pages. The fixture reads the scroll as the negated x of the content, so it grows as
 * the strip moves left.
 */
#include "game/menus/lists/SwipeRect.h"

#include "support/engine/EngineTest.h"
#include "support/engine/Gestures.h"

namespace {

class SwipeRectTest : public EngineTest {
protected:
    SwipeRectTest()
        : swipe(Spawn<SwipeRect>(R"({ "Canvas": {}, "/View": {
            "RectTransform": { "size": [1000, 400] }, "SwipeRect": { "content": "@./Strip" },
            "/Strip": { "RectTransform": { "anchor": "left", "size": [5000, 400] } } } })")) {
        RunFrames();
    }

    float Scrolled() const { return -swipe.content->AnchoredPosition().x; }

    SwipeRect& swipe;
};

TEST_F(SwipeRectTest, SettlesOnTheNearestPageUnlessItIsFlung) {
    swipe.SetHorizontalNormalizedPosition(0.35f);
    // The strip can travel 5000 - 1000 = 4000, and 0.35 of that is 1400, nearest to the page at
    // 1000.
    EXPECT_NEAR(Scrolled(), 1400, 0.1);
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 1000, 0.5);

    swipe.SetHorizontalNormalizedPosition(0.35f);
    swipe.velocity = -800;
    RunSeconds(4);
    EXPECT_GT(Scrolled(), 1999);
    EXPECT_NEAR(std::remainder(Scrolled(), 1000), 0, 0.5);
}

TEST_F(SwipeRectTest, ResistsBeyondItsEndAndSpringsBack) {
    Gestures::Press({300, 360});
    Gestures::MoveTo({330, 360});
    // How far the strip followed the first 30 units of the drag, kept apart so that the pull
    // measured next is only the remaining 300.
    const float slack = -Scrolled();
    RunSeconds(1);
    Gestures::MoveTo({630, 360});
    EXPECT_GT(-Scrolled(), slack + 100);
    EXPECT_LT(-Scrolled(), 160);
    Gestures::Release({630, 360});
    RunSeconds(5);
    EXPECT_NEAR(Scrolled(), 0, 0.5);
}

TEST_F(SwipeRectTest, ASinglePageStaysAtItsLeftEdge) {
    swipe.content->SetWidth(1000);
    for (const int steps : {1, 5}) {
        swipe.SetNumSteps(steps);
        Gestures::Drag({800, 360}, {500, 360});
        RunSeconds(5);
        EXPECT_NEAR(Scrolled(), 0, 0.5);
    }
}

} // namespace
