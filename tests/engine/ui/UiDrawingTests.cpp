#include "engine/render/FrameRenderer.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Text.h"
#include "support/fakes/GlContext.h"

namespace {

using UiDrawingTest = UiTest;

TEST_F(UiDrawingTest, OrderOpacityAndClippingReachThePixels) {
    RequireGlContext();
    Show(R"("/Back": { "Image": { "color": "#0000ff" } },
            "/Clip": { "RectTransform": { "size": [200, 200] }, "ClipRect": {}, "CanvasGroup": { "alpha": 0.5 },
              "/Wide": { "RectTransform": { "size": [600, 100] }, "Image": { "color": "#ff0000" } } },
            "/EmptySlot": { "Image": {} })");
    const Screenshot shot = FrameRenderer().Capture();
    EXPECT_NEAR(shot.At({640, 360}).r, 0.5f, 0.02f);
    EXPECT_NEAR(shot.At({640, 360}).b, 0.5f, 0.02f);
    EXPECT_EQ(shot.At({800, 360}), Color::Blue);
}

TEST_F(UiDrawingTest, TheKitFitsPhoneAndDesktop) {
    for (const char* sample : {"Samples/Market", "Samples/Form"}) {
        canvas = Instantiate(&Content::Load<SceneObject>(sample));
        for (const Vector2Int size : {Vector2Int(1280, 720), {720, 1280}, {1920, 1080}, {1080, 2400}}) {
            Screen::SetSize(size.x, size.y);
            RunFrames();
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
        DestroyImmediate(canvas);
    }
}

} // namespace
