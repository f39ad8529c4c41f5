/*
 * Turns gestures into input events and runs one frame of the current engine after each, so the
 * game handles an event before the next arrives. Taps on a text, name or object first ask UiProbe
 * for a point, and fail the test with its explanation if there is none.
 */
#include "support/engine/Gestures.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

constexpr float FrameSeconds = 1.0f / 60;

void Send(const InputEvent& event) {
    Input::Feed(event);
    // This does not itself advance the test platform's clock, as EngineTest::RunFrames does.
    Engine::Current().RunFrame(FrameSeconds);
}

void TapTarget(const UiProbe::TapTarget& target) {
    if (target.point)
        Gestures::TapAt(*target.point);
    else
        ADD_FAILURE() << "Cannot tap: " << target.problem;
}

} // namespace

void Gestures::Press(Vector2 point) {
    Send(PointerEvent{PointerPhase::Down, point});
}

void Gestures::MoveTo(Vector2 point) {
    Send(PointerEvent{PointerPhase::Move, point});
}

void Gestures::Release(Vector2 point) {
    Send(PointerEvent{PointerPhase::Up, point});
}

void Gestures::TapAt(Vector2 point) {
    Press(point);
    Release(point);
}

void Gestures::Tap(std::string_view textOrName) {
    TapTarget(UiProbe::FindTapTarget(textOrName));
}

void Gestures::Tap(SceneObject& object) {
    TapTarget(UiProbe::FindTapTarget(object));
}

void Gestures::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // Counting from 1 to `frames` makes the last move land on `to`: from x = 0 to 80 in 8 frames,
    // the moves go to 10, 20 and so on up to 80. With the press and the release that takes 10
    // frames. Zero frames skips the loop, and with it the division.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release(to);
}

void Gestures::TurnWheel(Vector2 point, float notches) {
    // The wheel event carries no position, so the pointer has to be brought there first.
    MoveTo(point);
    Send(WheelEvent{{0, notches}});
}

void Gestures::Type(std::string text) {
    Send(TextEvent{std::move(text)});
}

void Gestures::PressKey(Key key) {
    Send(KeyEvent{key});
}
