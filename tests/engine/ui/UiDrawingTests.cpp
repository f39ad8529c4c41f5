/*
 * Draws small canvases written as JSON, captures the frame, and compares single pixels with the
 * colours expected there. Where canvases overlap, the same points go through HitTest too, so that
 * what is seen on top is also what gets the tap. The last test captures nothing: it lays out whole
 * sample screens at several sizes and checks tap targets and text bounds instead.
 */
#include "engine/render/FrameRenderer.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Text.h"
#include "support/fakes/GlContext.h"

namespace {

using UiDrawingTest = UiTest;

TEST_F(UiDrawingTest, OrderOpacityAndClippingReachThePixels) {
    RequireGlContext();
    // Clip spans x 540 to 740 and cuts Wide, which would reach from 340 to 940. At x 640 half red
    // lies over blue, and at 800 only the blue is left. EmptySlot comes last and covers the middle
    // too, so an Image without settings must paint nothing, or both points would change.
    Show(R"("/Back": { "Image": { "color": "#0000ff" } },
            "/Clip": { "RectTransform": { "size": [200, 200] }, "ClipRect": {}, "CanvasGroup": { "alpha": 0.5 },
              "/Wide": { "RectTransform": { "size": [600, 100] }, "Image": { "color": "#ff0000" } } },
            "/EmptySlot": { "Image": {} })");
    const Screenshot shot = FrameRenderer().Capture();
    EXPECT_NEAR(shot.At({640, 360}).r, 0.5f, 0.02f);
    EXPECT_NEAR(shot.At({640, 360}).b, 0.5f, 0.02f);
    EXPECT_EQ(shot.At({800, 360}), Color::Blue);
}

// A window's tooltip rises over the rest of its window and out of its list, but stays below the window above.
TEST_F(UiDrawingTest, AnInnerCanvasRisesOnlyWithinTheCanvasItIsIn) {
    RequireGlContext();
    // Heights count upwards from the bottom of the screen. List spans y 160 to 560, Later 460 to
    // 560, and Tip stands on top of Slot from 410 to 710. So y 500 has Tip against a later
    // sibling, and y 620 has it outside the clip.
    Show(R"("/Below": { "Canvas": {},
              "/List": { "RectTransform": { "size": [400, 400] }, "ClipRect": {},
                "/Slot": { "RectTransform": { "size": [100, 100] }, "Image": { "color": "#0000ff" },
                  "/Tip": { "RectTransform": { "anchor": "top", "pivot": [0.5, 0], "size": [100, 300] },
                            "Canvas": { "sortingOrder": 5 }, "Image": { "color": "#ff0000" } } },
                "/Later": { "RectTransform": { "position": [0, 150], "size": [400, 100] }, "Image": { "color": "#00ff00" } } } },
            "/Above": { "active": false, "Canvas": {}, "RectTransform": { "position": [0, 250], "size": [200, 100] },
                        "Image": { "color": "#00ff00" } })");
    constexpr Vector2Int OverLater{640, 500};
    constexpr Vector2Int OutOfTheList{640, 620};
    Screenshot shot = FrameRenderer().Capture();
    EXPECT_EQ(shot.At(OverLater), Color::Red);
    EXPECT_EQ(shot.At(OutOfTheList), Color::Red);
    EXPECT_EQ(HitTest::TopmostAt(OutOfTheList), &At("Below/List/Slot/Tip"));

    // Above covers y 560 to 660, so it takes the point at 620 and leaves the one at 500 to Tip.
    // Tip's order of 5 counts only inside Below.
    At("Above").SetActive(true);
    RunFrames();
    shot = FrameRenderer().Capture();
    EXPECT_EQ(shot.At(OverLater), Color::Red);
    EXPECT_EQ(shot.At(OutOfTheList), Color::Green);
    EXPECT_EQ(HitTest::TopmostAt(OutOfTheList), &At("Above"));
    EXPECT_EQ(HitTest::TopmostAt(OverLater), &At("Below/List/Slot/Tip"));
}

TEST_F(UiDrawingTest, AnOverridingCanvasSortsAmongTheOutermost) {
    RequireGlContext();
    Show(
        R"("/Raised": { "Canvas": { "sortingOrder": 10, "overrideSorting": true }, "Image": { "color": "#ff0000" } })");
    // The result isn't kept in `canvas`, so At still searches the first canvas.
    Spawn(R"({ "Canvas": { "sortingOrder": 5 }, "Image": { "color": "#0000ff" } })");
    RunFrames();
    constexpr Vector2Int Middle{640, 360};
    EXPECT_EQ(FrameRenderer().Capture().At(Middle), Color::Red);
    EXPECT_EQ(HitTest::TopmostAt(Middle), &At("Raised"));

    // No frames are run after this, so drawing and hit testing must both heed the flag at once.
    // Without it the 10 no longer competes with the other canvas's 5.
    Get<Canvas>("Raised").overrideSorting = false;
    EXPECT_EQ(FrameRenderer().Capture().At(Middle), Color::Blue);
    EXPECT_NE(HitTest::TopmostAt(Middle), &At("Raised"));
}

TEST_F(UiDrawingTest, TheKitFitsPhoneAndDesktop) {
    for (const char* sample : {"Samples/Market", "Samples/Form"}) {
        // At and the gestures' checks below look inside `canvas`, so the sample takes its place.
        canvas = Instantiate(&Content::Load<SceneObject>(sample));
        for (const Vector2Int size : {Vector2Int(1280, 720), {720, 1280}, {1920, 1080}, {1080, 2400}}) {
            Screen::SetSize(size.x, size.y);
            RunFrames();
            // The width alone tells the four sizes apart.
            SCOPED_TRACE(std::string(sample) + " at " + std::to_string(size.x));
            for (const Selectable* control : At("Window").GetComponentsInChildren<Selectable>()) {
                if (control->interactable) {
                    EXPECT_EQ(UiProbe::FindTapTarget(control->Owner()).problem, "");
                }
            }
            for (const Text* label : canvas->GetComponentsInChildren<Text>()) {
                const Rect box = label->Transform().LocalRect();
                EXPECT_LE(label->Typeset().Bounds(box).width, box.width + 1) << label->Owner().Path();
                EXPECT_LE(label->Typeset().Bounds(box).height, box.height + 1) << label->Owner().Path();
            }
        }
        Gestures::Tap("Close");
        EXPECT_FALSE(At("Window").IsActiveSelf());
        // Removed at once, so that the next sample isn't laid out and tapped with this one still
        // there.
        DestroyImmediate(canvas);
    }
}

} // namespace
