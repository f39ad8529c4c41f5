#pragma once

#include "core/maths/Vectors.h"
#include "platform/InputEvent.h"

#include <span>
#include <variant>

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. It stays listed, as `Ended`, for the frame in which it lifts.
struct Touch {
    int id = 0;
    Vector2 position{};
    TouchPhase phase = TouchPhase::Began;
};

using Keystroke = std::variant<KeyEvent, TextEvent>;

/// What the player is doing in this frame. Positions are pixels from the bottom left corner.
namespace Input {

/// Queues an event for the coming frames.
void Feed(const InputEvent& event);
/// Takes in queued events. Those that would hide an earlier one, such as a second tap, wait for the next frame.
void BeginFrame();

/// The pointer is the left mouse button or the first finger. A press and its release may share a frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// The release came from the window losing the pointer, not from the player.
bool PointerCancelled();
Vector2 PointerPosition();

/// Oldest first. The mouse is not a touch.
std::span<const Touch> Touches();
/// Notches turned; positive y is away from the player.
Vector2 Wheel();
bool BackPressed();
/// Editing keys and typed text, in order.
std::span<const Keystroke> Keystrokes();

} // namespace Input
