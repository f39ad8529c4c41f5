#include "engine/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Widget.h"
#include "game/menus/overlays/OffscreenIndicatorUI.h"
#include "support/engine/EngineTest.h"

namespace {

/// A phone screen, and a camera 20 high that looks along the z axis: an item 10 ahead of it is in the middle of the
/// screen, and a world unit across there is 96 pixels.
class ItemOverlayTest : public EngineTest {
protected:
    ItemOverlayTest() {
        Screen::SetSize(1080, 1920);
        Spawn(R"({ "position": [0, 20, -10], "Camera": { "isMain": true, "lens": { "fieldOfView": 90 } } })");
        overlay.SetupTracking(&item, {});
    }

    Vector2 Place(Vector3 itemPosition) {
        item.SetPosition(itemPosition);
        RunFrames();
        return Vector2(overlay.Owner().Position());
    }

    SceneObject& item = Spawn(R"({})");
    OffscreenIndicatorUI& overlay = Spawn<OffscreenIndicatorUI>(R"({
        "scale": 2, "CanvasGroup": {},
        "OffscreenIndicatorUI": { "trackingOffset": [0, 0.05], "edgeArrowObject": "@Arrow" },
        "/Arrow": { "active": false }
    })");
    const CanvasGroup& group = overlay.RequireComponent<CanvasGroup>();
};

TEST_F(ItemOverlayTest, FollowsItsItemAndShrinksAsTheCameraRises) {
    const Vector2 position = Place({0, 20, 0});
    // Twice the height at which shrinking starts: half size, and half the offset of 5% of the screen's height.
    EXPECT_FLOAT_EQ(overlay.ScaleFactor(), 0.5f);
    EXPECT_NEAR(position.x, 540, 0.01);
    EXPECT_NEAR(position.y, 960 + 48, 0.01);
    EXPECT_FLOAT_EQ(overlay.Owner().LocalScale().x, 1);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.blocksRaycasts);

    // Behind the camera it is neither seen nor touched, and stays where it was.
    EXPECT_EQ(Place({3, 20, -20}), position);
    EXPECT_FALSE(overlay.Visible());
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksRaycasts);
}

TEST_F(ItemOverlayTest, WaitsInsideTheScreenEdgeAtFullSizePointingToItsItem) {
    EXPECT_LT(Place({-30, 20, 0}).x, 0);
    EXPECT_FALSE(overlay.IsOffscreen());

    overlay.OffscreenEnabled = true;
    const Vector2 clamped = Place({-30, 20, 0});
    EXPECT_TRUE(overlay.IsOffscreen());
    EXPECT_NEAR(clamped.x, 192, 0.01);
    EXPECT_NEAR(clamped.y, 1008, 0.01);
    EXPECT_FLOAT_EQ(overlay.Owner().LocalScale().x, 2);
    const SceneObject& arrow = *overlay.edgeArrowObject;
    EXPECT_TRUE(arrow.IsActiveSelf());
    EXPECT_NEAR(arrow.EulerAngles().z, 90, 0.01);

    // Near the edge but on the screen it is not moved.
    EXPECT_NEAR(Place({-5, 20, 0}).x, 60, 0.01);
    EXPECT_FALSE(overlay.IsOffscreen());
    EXPECT_FALSE(arrow.IsActiveSelf());
}

} // namespace
