/*
 * Feeds pointer, touch, wheel, key and window events to the static Input and checks what each
 * frame reports. Events wait in a queue, and one frame takes only as many as it can show without
 * hiding a press or a release. Later frames take the rest.
 */
#include "engine/input/Input.h"

#include "core/object/GameStatic.h"

#include <gtest/gtest.h>

namespace {

class InputTest : public testing::Test {
protected:
    // Input keeps its state in statics, so without this a finger still down would carry over into
    // the next test.
    ~InputTest() override { ResetGameStatics(); }

    // Without events it only moves on a frame, which brings out those still waiting.
    static void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events)
            Input::Feed(event);
        Input::BeginFrame();
    }

    static std::string Pointer() {
        return std::string(Input::PointerPressed() ? "pressed " : "") + (Input::PointerHeld() ? "held " : "") +
               (Input::PointerReleased() ? "released " : "") + std::to_string(int(Input::PointerPosition().x));
    }

    static PointerEvent Down(float x, int id = PointerEvent::MouseId) { return {PointerPhase::Down, {x, 0}, id}; }
    static PointerEvent Move(float x, int id = PointerEvent::MouseId) { return {PointerPhase::Move, {x, 0}, id}; }
    static PointerEvent Up(float x, int id = PointerEvent::MouseId) { return {PointerPhase::Up, {x, 0}, id}; }
};

// Seven events take four frames. The first stops before the second Down, the second before the
// moves, and the third joins both moves to the release at 4.
TEST_F(InputTest, ASlowFrameLosesNoGesture) {
    Frame({Down(1), Up(1), Down(2), Move(3), Move(4), Up(4), Move(5)});
    for (const char* expected : {"pressed released 1", "pressed held 2", "released 4", "5"}) {
        EXPECT_EQ(Pointer(), expected);
        Frame();
    }
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
    Frame({Down(10, 0)});
    Frame({Down(20, 1), Move(25, 1)});
    EXPECT_EQ(Pointer(), "held 10");
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Began);

    Frame({Up(10, 0)});
    EXPECT_EQ(Pointer(), "released 10");
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);

    // Finger 0 returns while finger 1 is still down, so it does not become the pointer again,
    // which stays at 10.
    Frame({Move(30, 1), Down(40, 0)});
    EXPECT_EQ(Pointer(), "10");
    EXPECT_EQ(Input::Touches()[0].position.x, 30);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
}

TEST_F(InputTest, LosingFocusLetsGoOfThePointer) {
    Frame({Down(10, 0)});
    Frame({WindowEvent::FocusLost});
    EXPECT_EQ(Pointer(), "released 10");
    EXPECT_TRUE(Input::PointerCancelled());
    // The late Up of a gesture already cancelled must not release a second time.
    Frame({Up(10, 0)});
    EXPECT_EQ(Pointer(), "10");
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, NotchesAddUpAndEachBackKeyGetsAFrame) {
    Frame({WheelEvent{{0, 1}}, WheelEvent{{0, 2}}, KeyEvent{Key::Back}, KeyEvent{Key::Back}});
    EXPECT_EQ(Input::Wheel().y, 3);
    EXPECT_TRUE(Input::BackPressed());
    Frame();
    EXPECT_EQ(Input::Wheel().y, 0);
    EXPECT_TRUE(Input::BackPressed());
    Frame();
    EXPECT_FALSE(Input::BackPressed());
}

} // namespace
