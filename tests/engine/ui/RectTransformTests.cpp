/*
 * Checks how rectangles follow from anchors, margins, limits and parents, and how they answer to a
 * changed screen. Positions on the screen are in pixels, while sizes, margins and anchored
 * positions are in canvas units, which the canvas scales to the screen.
 */
#include "engine/ui/UiTest.h"

namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsMarginsAndLimitsPlaceIt) {
    Show(R"("/Corner": { "RectTransform": { "anchor": "top-right", "size": [100, 50], "margin": 10 } },
            "/Bar": { "RectTransform": { "anchor": "bottom-stretch", "size": [0, 80], "margin": [20, 0, 60, 5] } },
            "/Capped": { "RectTransform": { "anchor": "stretch", "maxSize": [400, 0] }, "/Plain": { "/Inner": { "Image": {} } } })");
    // From the right, 1280 - 10 - 100 = 1170. Margins run left, top, right, bottom, so the bar is
    // 1280 - 20 - 60 = 1200 wide and starts 5 up. A maximum of 0 sets no limit, and the capped
    // width is centred: (1280 - 400) / 2 = 440.
    EXPECT_THAT(OnScreen("Corner"), IsRect(1170, 660, 100, 50));
    EXPECT_THAT(OnScreen("Bar"), IsRect(20, 5, 1200, 80));
    EXPECT_THAT(OnScreen("Capped/Plain/Inner"), IsRect(440, 0, 400, 720));

    Screen::SetSize(1440, 2560);
    RunFrames();
    // Here a unit is two pixels: 1440 - 20 - 200 = 1220.
    EXPECT_THAT(OnScreen("Corner"), IsRect(1220, 2440, 200, 100));
    EXPECT_THAT(OnScreen("Capped/Plain/Inner"), IsRect(320, 0, 800, 2560));
}

TEST_F(RectTransformTest, TheCanvasKeepsRoomForEveryScreen) {
    Show(R"("/Child": {})");
    const std::pair<Vector2Int, Vector2> cases[] = {
        {{1920, 1080}, {1280, 720}}, {{720, 1280}, {720, 1280}}, {{1080, 2400}, {720, 1600}}, {{600, 600}, {960, 960}}};
    // The scale differs with the shape: 1080x2400 is divided by 1.5, while a 600 square is
    // stretched to 960 units.
    for (const auto& [screen, units] : cases) {
        Screen::SetSize(screen.x, screen.y);
        RunFrames();
        EXPECT_LT(glm::distance(RectTransform::Of(*canvas).Size(), units), 0.05f) << screen.x;
        EXPECT_THAT(RectTransform::Of(*canvas).ScreenRect(), IsRect(0, 0, screen.x, screen.y));
    }
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheRectangleForGood) {
    Screen::SetSize(2560, 1440);
    Show(R"("/Icon": { "RectTransform": { "anchor": "top-right", "size": [10, 10] } })");
    At("Icon").SetPosition({2360, 1400, 0});
    Screen::SetSize(1280, 720);
    RunFrames();
    // The move was 200 left of and 40 below the corner at two pixels a unit, so it is stored as
    // -100, -20 and survives the new screen size.
    EXPECT_EQ(Get<RectTransform>("Icon").AnchoredPosition(), Vector2(-100, -20));

    Get<RectTransform>("Icon").SetAnchoredPosition({-5, -7});
    EXPECT_EQ(At("Icon").Position(), Vector3(1275, 713, 0));
}

TEST_F(RectTransformTest, ANewParentKeepsEitherTheLayoutOrThePlace) {
    Show(R"("/Small": { "RectTransform": { "size": [200, 200] } },
            "/Icon": { "RectTransform": { "anchor": "bottom-left", "position": [5, 5], "size": [10, 10] } })");
    SceneObject& icon = At("Icon");
    // Small starts at 540, 260, so the kept offset of 5, 5 gives 545, 265. A pose states a place
    // on the screen instead, and the offset is worked out from it.
    EXPECT_THAT(RectTransform::Of(*Instantiate(&icon, At("Small"))).ScreenRect(), IsRect(545, 265, 10, 10));
    SceneObject* posed = Instantiate(&icon, {{300, 200, 0}, NoRotation, &At("Small")});
    EXPECT_THAT(RectTransform::Of(*posed).ScreenRect(), IsRect(300, 200, 10, 10));

    icon.SetParent(&At("Small"), SceneObject::Keep::Local);
    EXPECT_THAT(OnScreen("Small/Icon"), IsRect(545, 265, 10, 10));
    icon.SetParent(canvas, SceneObject::Keep::World);
    EXPECT_THAT(OnScreen("Icon"), IsRect(545, 265, 10, 10));
}

TEST_F(RectTransformTest, AWidgetThatWasNeverShownStillHasItsPlace) {
    Show(R"("/Hidden": { "active": false, "RectTransform": { "anchor": "top-left", "position": [30, -20] } })");
    // The place is computed on request, even for an inactive object: 720 - 20 = 700.
    EXPECT_EQ(At("Hidden").Position(), Vector3(30, 700, 0));
}

TEST_F(RectTransformTest, AStretchedFillSurvivesAnAmountThatIsNotANumber) {
    Show(R"("/Fill": { "RectTransform": { "anchor": "stretch", "margin": [40, 0, 40, 0] } })");
    Get<RectTransform>("Fill").SetAnchorMax({std::nanf(""), 1});
    // Not-a-number acts as 0 here and leaves no trace: a quarter then gives (1280 - 80) * 0.25 =
    // 300.
    EXPECT_THAT(OnScreen("Fill"), IsRect(40, 0, 0, 720));
    Get<RectTransform>("Fill").SetAnchorMax({0.25f, 1});
    EXPECT_THAT(OnScreen("Fill"), IsRect(40, 0, 300, 720));
}

} // namespace
