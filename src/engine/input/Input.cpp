/*
 * Turns a queue of platform events into input that stays the same for a whole frame. Events wait
 * in the queue until `BeginFrame` clears the last frame's facts, ages the touches and takes events
 * until one is refused. The other functions only read the resulting state, so they show nothing
 * new until the next `BeginFrame`.
 */
#include "engine/input/Input.h"

#include "core/object/GameStatic.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace {

/// What holds for one frame only.
struct FrameInput {
    bool pressed = false;
    bool released = false;
    bool cancelled = false;
    bool back = false;
    Vector2 wheel{};
    std::vector<Keystroke> keystrokes;
};

/// Turns events into state. Each `Take` answers false when its event has to wait for the next frame.
struct InputState {
    bool Take(const PointerEvent& event);
    bool Take(const WheelEvent& event);
    bool Take(const KeyEvent& event);
    bool Take(const TextEvent& event);
    bool Take(const ResizeEvent&) { return true; }
    bool Take(WindowEvent event);
    void TrackTouch(const PointerEvent& event);

    std::deque<InputEvent> queue;
    FrameInput frame;
    /// The mouse or finger that holds the pointer down.
    std::optional<int> holder;
    Vector2 position{};
    std::vector<Touch> touches;
};

GameStatic<InputState> state;

// A press at (10, 10) and a release there fit in one frame. If the release is at (12, 10), it
// waits, so that the press is seen at its own place first.
bool InputState::Take(const PointerEvent& event) {
    // The game must get to see where a press and a release happened.
    if (frame.released || (frame.pressed && event.id == holder && event.position != position))
        return false;

    const bool isMouse = event.id == PointerEvent::MouseId;
    // A finger takes the pointer only if no touch is listed. When the first of two fingers lifts,
    // a third cannot take over while the second stays down. `TrackTouch` has to run later, or the
    // new finger would find itself in the list.
    if (event.phase == PointerPhase::Down && !holder && touches.empty()) {
        holder = event.id;
        frame.pressed = true;
    }
    // An unheld mouse still moves the pointer, but a finger that does not hold it never does.
    if (event.id == holder || (isMouse && !holder))
        position = event.position;
    if (event.phase == PointerPhase::Up && event.id == holder) {
        holder.reset();
        frame.released = true;
    }
    if (!isMouse)
        TrackTouch(event);
    return true;
}

void InputState::TrackTouch(const PointerEvent& event) {
    // Ended touches are passed over, so an id that is used again within the frame starts a new
    // touch.
    const auto touch = std::ranges::find_if(
        touches, [&](const Touch& known) { return known.id == event.id && known.phase != TouchPhase::Ended; });
    // Moves and lifts of an unknown finger are dropped, such as those that follow a loss of focus.
    if (touch == touches.end()) {
        if (event.phase == PointerPhase::Down)
            touches.push_back({event.id, event.position, TouchPhase::Began});
        return;
    }
    touch->position = event.position;
    // A touch that lands and lifts within one frame shows only as `Ended`, while one that lands
    // and moves stays `Began`.
    if (event.phase == PointerPhase::Up)
        touch->phase = TouchPhase::Ended;
    else if (touch->phase != TouchPhase::Began)
        touch->phase = TouchPhase::Moved;
}

bool InputState::Take(const WheelEvent& event) {
    frame.wheel += event.delta;
    return true;
}

bool InputState::Take(const KeyEvent& event) {
    // The first Back is taken; a second in the same frame finds the flag set and waits, so two
    // presses are seen in two frames.
    if (event.key == Key::Back)
        return !std::exchange(frame.back, true);
    frame.keystrokes.emplace_back(event);
    return true;
}

bool InputState::Take(const TextEvent& event) {
    frame.keystrokes.emplace_back(event);
    return true;
}

bool InputState::Take(WindowEvent event) {
    if (event != WindowEvent::FocusLost && event != WindowEvent::Minimized)
        return true;
    // Sets the release as well, so code that only watches for releases also lets go.
    if (holder) {
        holder.reset();
        frame.released = frame.cancelled = true;
    }
    for (Touch& touch : touches)
        touch.phase = TouchPhase::Ended;
    return true;
}

} // namespace

void Input::Feed(const InputEvent& event) {
    state.queue.push_back(event);
}

void Input::BeginFrame() {
    state.frame = {};
    // Has to come before the phases are reset, or lifted fingers would turn `Stationary` and stay
    // listed.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches)
        touch.phase = TouchPhase::Stationary;

    const auto take = [](const auto& event) { return state.Take(event); };
    // A refused event also holds back all those behind it, which keeps their order. A cleared
    // frame refuses nothing, so at least one queued event is taken each time.
    while (!state.queue.empty() && std::visit(take, state.queue.front()))
        state.queue.pop_front();
}

bool Input::PointerPressed() {
    return state.frame.pressed;
}

bool Input::PointerHeld() {
    // False in the frame of a quick tap, although `PointerPressed` is true there.
    return state.holder.has_value();
}

bool Input::PointerReleased() {
    return state.frame.released;
}

bool Input::PointerCancelled() {
    return state.frame.cancelled;
}

Vector2 Input::PointerPosition() {
    return state.position;
}

// The span is good until the next `BeginFrame`, which changes the list.
std::span<const Touch> Input::Touches() {
    return state.touches;
}

Vector2 Input::Wheel() {
    return state.frame.wheel;
}

bool Input::BackPressed() {
    return state.frame.back;
}

std::span<const Keystroke> Input::Keystrokes() {
    return state.frame.keystrokes;
}
