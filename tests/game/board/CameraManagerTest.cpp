/*
 * Sends pointer and wheel events to a running board and checks where the view ends up, which item
 * a press picks and which zoom is remembered. The helpers turn cells and world points into screen
 * positions with the main camera as it stands at that moment, so a position must be worked out
 * again once the view has moved. Glides, shakes and the stored zoom need time to pass, so tests
 * step frames or seconds before they compare the eye, the point looked at or the stored level.
 */
#include "game/board/camera/CameraManager.h"

#include "engine/Screen.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "game/board/BoardTest.h"
#include "game/board/camera/StartingCameraLocation.h"
#include "game/board/level/MergeBonusManager.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"

using namespace SampleItems;

using Cell = Vector2Int;

class BoardCamera : public BoardTest {
protected:
    void SetUp() override { Start(); }

    static CameraManager& Manager() { return *CameraManager::instance; }
    // Reads the movable camera, not Camera::Main(): the two stand apart while a VirtualCamera of
    // higher priority has the screen, and the cut-scene test depends on that.
    static Vector3 Eye() { return Manager().movableCamera->Owner().Position(); }
    static Vector2 OnScreen(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point); }
    static Vector2 OnScreen(Cell cell) { return OnScreen(GridUtil::ToCenter(cell)); }
    // Takes the offset from a looked-at point to the eye off the eye's position, which leaves the
    // ground point in the middle of the view.
    static Vector3 ViewCenter() {
        return Eye() - CameraManager::GetCameraOffsetFromPoint(*Manager().movableCamera, {});
    }

    void Point(PointerPhase phase, Vector2 position, int id = PointerEvent::MouseId) {
        player.Send(PointerEvent{phase, position, id});
    }
    MergeBonusItem& AddOffer() {
        Level().MergeBonusManager()->SpawnMergeBonusItem(Put(Dough, {4, 4}));
        return *Level().MergeBonusManager()->Offers().back();
    }
};

TEST_F(BoardCamera, APressPicksTheItemOnThatCellEvenInACrowd) {
    FillWith(Egg);
    player.RunFrames();
    for (const Cell cell : RectInt{2, 2, 4, 4}.Cells())
        EXPECT_EQ(Manager().TryGetRaycastHitItem(OnScreen(cell)), Ground().GetItemInPosition(cell));
}

TEST_F(BoardCamera, ATapSelectsADragMovesAndAFixedItemPans) {
    const BaseItemScript& crate = Put(Crate, {1, 4});
    Put(Egg, {4, 4});
    Put(Wall, {5, 2});
    const Vector3 eye = Eye();

    player.TapAt(OnScreen(crate.GetPosition()));
    EXPECT_TRUE(crate.IsSelected());

    player.Drag(OnScreen(Cell(4, 4)), OnScreen(Cell(6, 5)));
    EXPECT_EQ(KindAt({6, 5}), Egg);
    EXPECT_FALSE(Items().selectedItem);
    EXPECT_EQ(Eye(), eye);

    // The Wall cannot be lifted, so this gesture pulls the ground along: the pointer goes two
    // cells towards lower x and the eye moves towards higher x.
    player.Drag(OnScreen(Cell(5, 2)), OnScreen(Cell(3, 2)));
    EXPECT_EQ(KindAt({5, 2}), Wall);
    EXPECT_GT(Eye().x, eye.x + 1);
}

TEST_F(BoardCamera, LiftingTheFirstOfTwoFingersDropsTheItem) {
    const BaseItemScript& egg = Put(Egg, {4, 4});
    Point(PointerPhase::Down, OnScreen(Cell(4, 4)), 0);
    Point(PointerPhase::Move, OnScreen(Cell(5, 3)), 0);
    Point(PointerPhase::Down, OnScreen(Cell(2, 2)), 1);
    ASSERT_TRUE(egg.IsBeingDragged());

    // Finger 1 is still down, so the drop has to follow from the id of the lifted finger, not from
    // the last finger leaving the screen.
    Point(PointerPhase::Up, OnScreen(Cell(5, 3)), 0);
    EXPECT_FALSE(egg.IsBeingDragged());
    EXPECT_EQ(KindAt({5, 3}), Egg);
}

TEST_F(BoardCamera, AnOfferStaysPutWhileThePointerIsOffTheGround) {
    const MergeBonusItem& offer = AddOffer();
    const Vector3 start = offer.Owner().Position();
    Point(PointerPhase::Down, OnScreen(start));
    Point(PointerPhase::Move, OnScreen(start + RightAxis));
    // With the ground off, the later positions meet nothing to stand on. The offer began at x 4
    // and was moved to 5, so 5 is kept rather than the 7 that the last two events point at.
    Level().Owner().Find("Ground")->SetActive(false);
    Point(PointerPhase::Move, OnScreen(start + 3.0f * RightAxis));
    Point(PointerPhase::Up, OnScreen(start + 3.0f * RightAxis));

    EXPECT_NEAR(offer.MergeBonusItemData()->positionX, 5, 0.01f);
    EXPECT_NEAR(offer.MergeBonusItemData()->positionY, 4, 0.01f);
}

TEST_F(BoardCamera, AnOfferIsLetGoOverTheInterface) {
    const MergeBonusItem& offer = AddOffer();
    const Vector2 grip = OnScreen(offer.Owner().Position());
    Point(PointerPhase::Down, grip);
    Point(PointerPhase::Move, grip + Vector2(60, 0));
    AppInterface::UIManager->ShowAlertWindow("In the way", "");
    player.RunSeconds(0.5f);
    // This release comes while the window is open. If it were lost, the offer would still be held
    // and the drag from {2, 6} below would carry it along.
    Point(PointerPhase::Up, grip + Vector2(60, 0));
    AppInterface::UIManager->CloseAllNonOverlayWindows();
    player.RunSeconds(0.5f);
    const Vector3 dropped = offer.Owner().Position();

    player.Drag(OnScreen(Cell(2, 6)), OnScreen(Cell(3, 6)));
    EXPECT_EQ(offer.Owner().Position(), dropped);
}

TEST_F(BoardCamera, AFlingGlidesOnButNeverLeavesTheGrid) {
    const Vector2 middle = Screen::Size() / 2.0f;
    for (int fling = 0; fling < 3; ++fling) {
        Point(PointerPhase::Down, middle);
        Point(PointerPhase::Move, middle + Vector2(20, 0));
        Point(PointerPhase::Move, middle + Vector2(80, 0));
        Point(PointerPhase::Up, middle + Vector2(80, 0));
        const Vector3 released = Eye();
        player.RunSeconds(1);
        // Only the first fling has to glide after the release; a later one may already begin at
        // the edge, where the view stands still.
        EXPECT_TRUE(fling > 0 || Eye() != released);
    }
    EXPECT_NEAR(ViewCenter().x, 12, 0.01f);
    EXPECT_NEAR(ViewCenter().z, 12, 0.01f);
}

TEST_F(BoardCamera, ZoomStopsAtItsLimitsAndIsRemembered) {
    Point(PointerPhase::Move, Screen::Size() / 2.0f);
    player.Send(WheelEvent{{0, 100}});
    // A turn of 100 overshoots by far, so the height has to be clamped to exactly the limit.
    // Positive turns lower the eye, negative ones raise it.
    EXPECT_EQ(Eye().y, Manager().minZoomY);
    player.Send(WheelEvent{{0, -100}});
    EXPECT_EQ(Eye().y, Manager().maxZoomY);

    player.RunFrames(2);
    player.Restart();
    // What is stored is a distance along the view, not a height, so the height is worked out again
    // after the restart and compared with a tolerance.
    EXPECT_NEAR(Eye().y, Manager().maxZoomY, 0.01f);
}

TEST_F(BoardCamera, AViewThatNeverMeetsTheGroundIsNotTakenForAZoom) {
    const auto& start = *Level().GetComponentInChildren<StartingCameraLocation>();
    SceneObject& eye = Manager().movableCamera->Owner();
    const Vector3 angles = eye.EulerAngles();
    const float remembered = start.SharedState()->currentZoomLevel;
    // The zoom level is the eye's height divided by the downward part of its forward direction. At
    // pitch 0 that part is 0 and there is no distance; at -30 the view points up and the result
    // would be negative.
    for (const float pitch : {0.0f, -30.0f}) {
        eye.SetEulerAngles({pitch, angles.y, angles.z});
        player.RunFrames(2);
        EXPECT_EQ(start.SharedState()->currentZoomLevel, remembered) << "pitch " << pitch;
    }
}

TEST_F(BoardCamera, ACutScenesViewIsNotTakenForAZoom) {
    const auto& start = *Level().GetComponentInChildren<StartingCameraLocation>();
    const float remembered = start.SharedState()->currentZoomLevel;
    SceneObject& scene = SceneObject::Create("Voyage");
    scene.SetPosition({-60, Eye().y + 8, -60});
    scene.SetEulerAngles({35, 135, 0});
    VirtualCamera& view = scene.AddComponent<VirtualCamera>();
    view.priority = 100;
    player.RunSeconds(2);
    // Makes sure the main camera has really gone to the scene's view, 8 above the eye; otherwise
    // the next check would prove nothing.
    ASSERT_GT(Camera::Main()->Owner().Position().y - Eye().y, 7);
    EXPECT_EQ(start.SharedState()->currentZoomLevel, remembered);

    // The player's own zoom is still remembered once the view is theirs again.
    Destroy(scene);
    player.Send(WheelEvent{{0, -100}});
    player.RunFrames(2);
    // Height over the downward part of the view gives the distance to the ground: a height of 10
    // at 45 degrees gives about 14.1.
    EXPECT_NEAR(start.SharedState()->currentZoomLevel, Eye().y / -Manager().movableCamera->Owner().Forward().y, 0.01f);
}

TEST_F(BoardCamera, AFingerThatComesBackDoesNotMakeTheZoomLeap) {
    const Vector2 middle = Screen::Size() / 2.0f;
    const float start = Eye().y;
    Point(PointerPhase::Down, middle, 0);
    Point(PointerPhase::Down, middle + Vector2(50, 0), 1);
    Point(PointerPhase::Move, middle + Vector2(100, 0), 1);
    const float zoomed = Eye().y;
    EXPECT_LT(zoomed, start);

    Point(PointerPhase::Up, middle + Vector2(100, 0), 1);
    // The finger returns 250 from the one still held, against 100 when it left. Measured from the
    // old spacing that would be a zoom by 2.5, so a new touch has to start from its own spacing.
    Point(PointerPhase::Down, middle + Vector2(250, 0), 1);
    player.RunFrames();
    EXPECT_EQ(Eye().y, zoomed);
}

TEST_F(BoardCamera, AGlideLocksTheViewAndOnlyTheLastOneFinishes) {
    std::string finished;
    Manager().MoveCameraToLocation({1, 0, 1}, 0.5f, CameraManager::KeepZoom, true, false, [&] { finished += "first"; });
    // Replaces the first glide before a frame has run; the callback of the first is dropped, not
    // called early or late.
    Manager().MoveCameraToLocation({7, 0, 2}, 0.5f, CameraManager::KeepZoom, true, false,
                                   [&] { finished += "second"; });
    EXPECT_TRUE(Manager().IsLocked());

    player.RunSeconds(0.6f);
    EXPECT_EQ(finished, "second");
    EXPECT_FALSE(Manager().IsLocked());
    EXPECT_LT(glm::distance(ViewCenter(), Vector3(7, 0, 2)), 0.2f);
}

TEST_F(BoardCamera, AShakeJittersWithinItsAmountAndPutsTheViewBack) {
    const Vector3 eye = Eye();
    Drive("call CameraManager.ShakeCamera 0.5 0.5");
    float farthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        player.RunFrames();
        farthest = std::max(farthest, glm::distance(Eye(), eye));
    }
    EXPECT_GT(farthest, 0);
    EXPECT_LE(farthest, 0.5f);

    player.RunSeconds(0.3f);
    EXPECT_EQ(Eye(), eye);
}

TEST_F(BoardCamera, AJumpLooksAtItsPointFromTheDistanceAskedOrFromWhereItWas) {
    const auto distanceTo = [](Vector3 point) { return glm::distance(Eye(), point); };
    const float before = distanceTo(ViewCenter());

    Manager().MoveCameraToLocation({2, 0, 3}, 0, CameraManager::KeepZoom, false);
    EXPECT_NEAR(distanceTo({2, 0, 3}), before, 0.001f);
    EXPECT_LT(glm::distance(ViewCenter(), Vector3(2, 0, 3)), 0.001f);
    // The fourth argument says whether the lock is released on arrival. With false the view stays
    // locked until a later move, like the next one, releases it.
    EXPECT_TRUE(Manager().IsLocked());

    Manager().MoveCameraToLocation({5, 0, 1}, 0, 10);
    EXPECT_NEAR(distanceTo({5, 0, 1}), 10, 0.001f);
    EXPECT_LT(glm::distance(ViewCenter(), Vector3(5, 0, 1)), 0.001f);
    EXPECT_FALSE(Manager().IsLocked());
}
